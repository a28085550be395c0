/*
 * Builds the UTF-8 wording of error messages from paths, causes, quoted file text and errno
 * values, and throws the finished message as VodHiba. The throwing helpers take the cause as ready
 * text, which rendszerHibaSzoveg can supply for an errno value. No function keeps state between
 * calls.
 */
#include "model/Hiba.h"

#include "model/Cp1250.h"

#include <cerrno>

namespace vod {

std::string utvonalSzoveg(const std::filesystem::path& utvonal) {
    const std::u8string s = utvonal.u8string();
    // u8string() may hold char8_t, which std::string does not take directly, so the bytes are
    // copied over unchanged.
    return std::string(s.begin(), s.end());
}

void fajlHiba(const std::filesystem::path& fajl, const std::string& ok) {
    throw VodHiba(utvonalSzoveg(fajl) + ": " + ok);
}

void sorHiba(const std::filesystem::path& fajl, long sor, const std::string& ok) {
    // The line number is printed as given, so a caller that counts from 0 has to add 1 first.
    throw VodHiba(utvonalSzoveg(fajl) + ", " + std::to_string(sor) + ". sor: " + ok);
}

std::string idezet(std::string_view s, bool folytatodik) {
    // One byte is one character in cp1250, so the cut never splits one; it is made before the
    // conversion, which then only sees the part that is shown.
    const bool hosszu = folytatodik || s.size() > IdezetHossz;
    // substr stops at the end of a shorter text. Exactly 40 characters get no ellipsis unless
    // folytatodik is set; 41 give the first 40 and the ellipsis.
    return "\u201E" + cp1250ToUtf8(s.substr(0, IdezetHossz)) + (hosszu ? "\u2026\u201D" : "\u201D");
}

std::string ismeretlenRendszerHiba(unsigned long kod) { return "ismeretlen rendszerhiba (" + std::to_string(kod) + ")"; }

std::string rendszerHibaSzoveg(int e) {
    switch (e) {
    case ENOENT: return "a fájl nem létezik";
    case EACCES:
    case EPERM: return "nincs hozzáférési jog";
    case EISDIR: return "ez egy mappa, nem fájl";
    case ENOTDIR: return "az elérési út egy része nem mappa";
    case ENOSPC: return "betelt a lemez";
    // KvotaHiba has to differ from the other labels here, since equal case values do not compile.
    case KvotaHiba: return "elfogyott a felhasználó lemezkvótája";
    case EROFS: return "a lemez csak olvasható";
    case EMFILE: return "túl sok megnyitott fájl";
    case ENFILE: return "túl sok megnyitott fájl a rendszerben";
    case EIO: return "lemezhiba (I/O)";
    case EFBIG: return "a fájl túl nagy (elérte a megengedett legnagyobb fájlméretet)";
    case ELOOP: return "túl sok vagy nem követhető szimbolikus hivatkozás";
    case ENAMETOOLONG: return "a fájlnév vagy az elérési út túl hosszú";
    case ETXTBSY: return "a fájlt egy futó program használja";
    case EBUSY: return "a fájl vagy az eszköz foglalt";
    case EXDEV: return "a művelet nem vihető át másik lemezre vagy fájlrendszerre";
    case ENOMEM: return "nincs elég memória";
    case EEXIST: return "már van ilyen nevű fájl";
    case EINVAL: return "érvénytelen név vagy művelet";
    // 0 lands here too, giving "ismeretlen rendszerhiba (0)".
    default: return ismeretlenRendszerHiba(static_cast<unsigned long>(e));
    }
}

} // namespace vod
