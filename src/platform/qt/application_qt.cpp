// SPDX-License-Identifier: MIT
// PApplication on QApplication: start-up with the frame's hooks, the loop,
// the idle hook, screen metrics and the control under a screen point.
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <fontconfig/fontconfig.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "frame/hooks.h"
#include "platform/application.h"
#include "platform/application_state.h"
#include "platform/one_line.h"
#include "platform/qt/access.h"
#include "platform/qt/palette_qt.h"
#include "platform/qt/start_watch_qt.h"
#include "platform/qt/text_qt.h"
#include "platform/window_styles.h"

namespace plat {

namespace {
struct QtAppState {
    QApplication* app = nullptr;
    // QApplication keeps references to argc and argv for its whole life.
    int argc = 0;
    std::vector<std::string> args;
    std::vector<char*> argv;
};

QtAppState& QtState() {
    static QtAppState s;
    return s;
}

int ShowQtMessageBox(const TMessageBoxRequest& r) {
    QWidget* owner = r.Owner ? qt::WidgetOf(static_cast<PControl*>(r.Owner)) : nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (r.Flags & 0xF0u) {
        case MB_ICONERROR: icon = QMessageBox::Critical; break;
        case MB_ICONWARNING: icon = QMessageBox::Warning; break;
        case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
        case MB_ICONQUESTION: icon = QMessageBox::Question; break;
        default: break;
    }
    QMessageBox box(icon, qt::ToQString(r.Caption), qt::ToQString(r.Text), QMessageBox::Ok, owner);
    // A screen reader names the box by its message, read as one line.
    box.setAccessibleName(qt::ToQString(OneLine(r.Text)));
    if (r.Flags & MB_TASKMODAL) box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return IDOK;
}

// Loads the font configuration on a thread of its own; it becomes the
// process's configuration, which the toolkit then finds ready. The
// program's end waits for the thread, so that nothing it uses is torn down
// under it, and releases that configuration. Only the configuration: the
// caches stay with whatever the toolkit still holds of them (its fallback
// patterns do), because releasing the whole library (FcFini) aborts while
// any cache is still held.
struct FontWarmUp {
    std::thread Worker{[] { FcInit(); }};
    // Waits until the configuration is loaded. A font configuration that is
    // not loaded yet when Qt first asks for it is loaded a second time by
    // Qt's own call, racing this one; so it is waited for before anything
    // can draw or measure text. The configuration stays current: releasing
    // it here would make the toolkit's first text load it all over again.
    void Join() {
        if (Worker.joinable()) Worker.join();
    }
    ~FontWarmUp() {
        Join();
        FcConfigSetCurrent(nullptr);
    }
};

}  // namespace

void PApplication::Initialize(int argc, char** argv) {
    TAppState& s = AppState();
    QtAppState& q = QtState();
    if (s.initialized) {
        // The toolkit has started already; it takes nothing from these.
        if (argc > 0 && argv) s.remaining = CopyArguments(argc, argv);
        return;
    }
    s.initialized = true;
    if (!QApplication::instance()) {
        if (argc > 0 && argv) {
            q.args = CopyArguments(argc, argv);
        } else {
            q.args.emplace_back("ormic");
        }
        for (std::string& a : q.args) q.argv.push_back(a.data());
        q.argv.push_back(nullptr);
        q.argc = static_cast<int>(q.args.size());
        // Never deleted: its destructor would delete the windows still open,
        // running their destroy notifications while the program's own
        // objects are already gone.
        // Loading the font configuration is the longest step of a start;
        // it runs beside the connection to the window system, which takes
        // longer still, instead of before the first text.
#if defined(__GLIBC__)
        // One heap for every thread: the font configuration the warm-up
        // loads then lies in the heap the rest of the program allocates
        // from rather than in an arena of its own, and what loading it
        // freed is given back once it is done.
        mallopt(M_ARENA_MAX, 1);
#endif
        static FontWarmUp warmUp;
        q.app = qt::MakeWatched([&q] { return new QApplication(q.argc, q.argv.data()); }, argc, argv,
                                PApplication::OnStartProblem);
        warmUp.Join();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        // The constructor has taken its own options out of argc and argv.
        s.remaining = CopyArguments(q.argc, q.argv.data());
    } else if (argc > 0 && argv) {
        s.remaining = CopyArguments(argc, argv);
    }
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qt::FollowPalette();
    InstallFrameHooks(ShowQtMessageBox);
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] { RunIdle(); });
}

void PApplication::SetIdentity(const std::string& name, const std::string& version, const std::string& desktopEntry) {
    QCoreApplication::setApplicationName(QString::fromStdString(name));
    QCoreApplication::setApplicationVersion(QString::fromStdString(version));
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopEntry));
}

void RunLoop() { QApplication::exec(); }

void PApplication::Terminate() {
    AppState().terminated = true;
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

void PApplication::ProcessMessages() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int PApplication::ScreenWidth() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}
int PApplication::ScreenHeight() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}
int PApplication::ScreenDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(std::lround(s->logicalDotsPerInchY())) : 96;
}

PControl* PApplication::ControlAt(TPoint screen) {
    for (QWidget* w = QApplication::widgetAt(QPoint(screen.X, screen.Y)); w; w = w->parentWidget())
        if (PControl* c = qt::ControlOf(w)) return c;
    return nullptr;
}

}  // namespace plat
