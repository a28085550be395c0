// Another program run to its end on Windows; its twin for POSIX systems is Folyamat_posix.cpp.
//
// What stands for what on this side:
// - the argument list: one command line, each argument quoted by the rules the C runtime's
//   parser undoes (so it arrives as it was given); no shell (cmd.exe) is ever in between;
// - no terminal: CREATE_NO_WINDOW, standard input from NUL;
// - both outputs: two pipes, each read by a thread of its own;
// - the stop: the child runs in a job object, and the whole job (git's own children too) is
//   terminated.

#include "model/Folyamat.h"

#include "model/Hiba.h"
#include "model/platform/FolyamatKozos.h"

#include <cwchar>
#include <thread>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace vod {

namespace {

std::wstring szeles(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

// One argument as CommandLineToArgvW and the C runtime read it back: quoted when it is empty
// or holds a blank or a quote; backslashes doubled only before a quote.
void argumentumHozzaadasa(std::wstring& sor, const std::wstring& a) {
    if (!sor.empty()) sor += L' ';
    if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        sor += a;
        return;
    }
    sor += L'"';
    std::size_t perjelek = 0;
    for (const wchar_t c : a) {
        if (c == L'\\') {
            ++perjelek;
            continue;
        }
        if (c == L'"') sor.append(perjelek * 2 + 1, L'\\');
        else sor.append(perjelek, L'\\');
        perjelek = 0;
        sor += c;
    }
    sor.append(perjelek * 2, L'\\');
    sor += L'"';
}

bool egyezoNev(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// The inherited environment with the caller's names set on top, as the block CreateProcessW
// takes (NAME=value, each ended by a NUL, the whole by another).
std::wstring kornyezetBlokk(const std::vector<std::pair<std::string, std::string>>& sajat) {
    std::vector<std::pair<std::wstring, std::wstring>> sajatW;
    for (const auto& [n, e] : sajat) sajatW.emplace_back(szeles(n), szeles(e));
    std::wstring blokk;
    if (wchar_t* orokolt = ::GetEnvironmentStringsW()) {
        for (const wchar_t* p = orokolt; *p; p += std::wcslen(p) + 1) {
            const std::wstring sor(p);
            // Names that start with '=' are the shell's per-drive folders: kept as they are.
            const auto egyenlo = sor.find(L'=', 1);
            const std::wstring nev = sor.substr(0, egyenlo);
            bool felulirt = false;
            for (const auto& [n, e] : sajatW) felulirt = felulirt || egyezoNev(n, nev);
            if (!felulirt) blokk.append(sor).push_back(L'\0');
        }
        ::FreeEnvironmentStringsW(orokolt);
    }
    for (std::size_t i = 0; i < sajatW.size(); ++i) {
        bool kesobbi = false;
        for (std::size_t j = i + 1; j < sajatW.size(); ++j) kesobbi = kesobbi || egyezoNev(sajatW[j].first, sajatW[i].first);
        if (!kesobbi) blokk.append(sajatW[i].first).append(L"=").append(sajatW[i].second).push_back(L'\0');
    }
    blokk.push_back(L'\0');
    return blokk;
}

struct Kezelo {
    HANDLE h = nullptr;
    ~Kezelo() { lezaras(); }
    void lezaras() {
        if (h && h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
        h = nullptr;
    }
};

void csoOlvasas(HANDLE h, std::string* cel) {
    char puffer[65536];
    DWORD n = 0;
    while (::ReadFile(h, puffer, sizeof puffer, &n, nullptr) && n > 0) cel->append(puffer, n);
}

std::string rendszerOk(DWORD kod) {
    switch (kod) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return rendszerHibaSzoveg(ENOENT);
    case ERROR_ACCESS_DENIED: return rendszerHibaSzoveg(EACCES);
    default: return ismeretlenRendszerHiba(kod);
    }
}

} // namespace

FolyamatEredmeny folyamatFuttatasa(const FolyamatInditas& f) {
    FolyamatEredmeny e;
    const auto nemIndult = [&](const std::string& ok) {
        e.hiba = folyamat::nemIndithato(f.program, ok);
        return e;
    };
    if (auto h = folyamat::inditasElottiHiba(f)) {
        e.hiba = std::move(*h);
        return e;
    }

    SECURITY_ATTRIBUTES orokolheto{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Kezelo kiOlvas, kiIr, hibaOlvas, hibaIr, bemenet;
    if (!::CreatePipe(&kiOlvas.h, &kiIr.h, &orokolheto, 0) || !::CreatePipe(&hibaOlvas.h, &hibaIr.h, &orokolheto, 0))
        return nemIndult(rendszerOk(::GetLastError()));
    // Only the child's ends are inherited.
    ::SetHandleInformation(kiOlvas.h, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(hibaOlvas.h, HANDLE_FLAG_INHERIT, 0);
    bemenet.h = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &orokolheto, OPEN_EXISTING, 0,
                              nullptr);
    if (bemenet.h == INVALID_HANDLE_VALUE) return nemIndult(rendszerOk(::GetLastError()));

    Kezelo munka;
    munka.h = ::CreateJobObjectW(nullptr, nullptr);
    if (munka.h) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION korlat{};
        korlat.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        ::SetInformationJobObject(munka.h, JobObjectExtendedLimitInformation, &korlat, sizeof korlat);
    }

    std::wstring parancssor;
    argumentumHozzaadasa(parancssor, szeles(f.program));
    for (const auto& a : f.argumentumok) argumentumHozzaadasa(parancssor, szeles(a));
    std::wstring kornyezet = kornyezetBlokk(f.kornyezet);
    const std::wstring mappa = f.mappa.empty() ? std::wstring() : f.mappa.wstring();

    // Only the three handles of the child are passed on, not every inheritable one of the
    // process (another thread's pipe would otherwise be held open by this child).
    HANDLE atadott[3] = {bemenet.h, kiIr.h, hibaIr.h};
    SIZE_T meret = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &meret);
    std::vector<unsigned char> attrTar(meret);
    auto* attr = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attrTar.data());
    const bool attrKesz = ::InitializeProcThreadAttributeList(attr, 1, 0, &meret) &&
                          ::UpdateProcThreadAttribute(attr, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, atadott, sizeof atadott,
                                                      nullptr, nullptr);

    STARTUPINFOEXW si{};
    si.StartupInfo.cb = sizeof si;
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = bemenet.h;
    si.StartupInfo.hStdOutput = kiIr.h;
    si.StartupInfo.hStdError = hibaIr.h;
    if (attrKesz) si.lpAttributeList = attr;
    PROCESS_INFORMATION pi{};
    const DWORD jelzok = CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW | CREATE_SUSPENDED |
                         (attrKesz ? EXTENDED_STARTUPINFO_PRESENT : 0);
    const BOOL indult = ::CreateProcessW(nullptr, parancssor.data(), nullptr, nullptr, TRUE, jelzok, kornyezet.data(),
                                         mappa.empty() ? nullptr : mappa.c_str(), &si.StartupInfo, &pi);
    const DWORD inditasiHiba = ::GetLastError();
    if (attrKesz) ::DeleteProcThreadAttributeList(attr);
    kiIr.lezaras();
    hibaIr.lezaras();
    bemenet.lezaras();
    if (!indult) return nemIndult(rendszerOk(inditasiHiba));
    Kezelo folyamat, szal;
    folyamat.h = pi.hProcess;
    szal.h = pi.hThread;
    if (munka.h) ::AssignProcessToJobObject(munka.h, folyamat.h);
    ::ResumeThread(szal.h);
    e.elindult = true;

    std::thread kiSzal(csoOlvasas, kiOlvas.h, &e.kimenet);
    std::thread hibaSzal(csoOlvasas, hibaOlvas.h, &e.hibaKimenet);
    while (::WaitForSingleObject(folyamat.h, 50) == WAIT_TIMEOUT) {
        if (!e.leallitva && folyamat::leallitando(f.leallitas)) {
            if (munka.h) ::TerminateJobObject(munka.h, 1);
            else ::TerminateProcess(folyamat.h, 1);
            e.leallitva = true;
        }
    }
    // What git started and left behind (it belongs to the job) would keep the pipes open.
    if (munka.h && !e.leallitva) ::TerminateJobObject(munka.h, 0);
    kiSzal.join();
    hibaSzal.join();
    DWORD kod = 0;
    if (!e.leallitva && ::GetExitCodeProcess(folyamat.h, &kod)) e.kilepesiKod = static_cast<int>(kod);
    return e;
}

std::filesystem::path sajatProgram() {
    std::wstring nev(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, nev.data(), static_cast<DWORD>(nev.size()));
        if (n == 0) return {};
        if (n < nev.size()) {
            nev.resize(n);
            return std::filesystem::path(nev);
        }
        nev.resize(nev.size() * 2);
    }
}

} // namespace vod
