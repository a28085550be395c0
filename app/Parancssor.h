#pragma once
// What vod answers before it has a window: --help, and a display it cannot open.

namespace vod::gui {

// --help or -h among the arguments (the argument after -d is a folder, never a switch).
bool SugoKerve(int argc, char** argv);
// vod's switches and options in Hungarian on standard output; the exit status (1 when the help
// could not be written).
int SugoKiirasa();

// Held while the QApplication is made. A platform that cannot reach its display (none given, or
// none there) ends the program in Qt's fatal message, which nothing can catch; a display that
// takes the connection but does not answer (a stopped server) would hold the start for ever.
// Either ends in the program's own line on standard error and exit status 1, with nothing else
// said and nothing written: the fatal message when it comes, the silence after VarakozasMp
// seconds. The messages Qt gives while the application is made are held back and, once it
// stands, given out as Qt would have.
class KijelzoFigyelo {
public:
    static constexpr int VarakozasMp = 15;
    KijelzoFigyelo();
    ~KijelzoFigyelo();
    KijelzoFigyelo(const KijelzoFigyelo&) = delete;
    KijelzoFigyelo& operator=(const KijelzoFigyelo&) = delete;
    // The application stands: Qt's messages go their usual way again.
    void kesz();

private:
    struct Orszem;
    Orszem* orszem_;
};

} // namespace vod::gui
