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

#include "frame/hooks.h"
#include "platform/application.h"
#include "platform/qt/access.h"
#include "platform/qt/text_qt.h"

namespace plat {

std::function<void()> PApplication::OnIdle;

namespace {
struct AppState {
    bool initialized = false;
    bool terminated = false;
    bool running = false;
    bool inIdle = false;
    PControl* mainForm = nullptr;
    QApplication* app = nullptr;
    // QApplication keeps references to argc and argv for its whole life.
    int argc = 0;
    std::vector<std::string> args;
    std::vector<char*> argv;
};

AppState& State() {
    static AppState s;
    return s;
}

int ShowQtMessageBox(const TMessageBoxRequest& r) {
    QWidget* owner = r.Owner ? qt::WidgetOf(static_cast<PControl*>(r.Owner)) : nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (r.Flags & 0xF0u) {
        case MB_ICONERROR: icon = QMessageBox::Critical; break;
        case MB_ICONWARNING: icon = QMessageBox::Warning; break;
        case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
        case 0x20: icon = QMessageBox::Question; break;
        default: break;
    }
    QMessageBox box(icon, qt::ToQString(r.Caption), qt::ToQString(r.Text), QMessageBox::Ok, owner);
    if (r.Flags & MB_TASKMODAL) box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return IDOK;
}

void RunIdle() {
    AppState& s = State();
    if (!s.running || s.inIdle || !PApplication::OnIdle) return;
    s.inIdle = true;
    const auto idle = PApplication::OnIdle;
    idle();
    s.inIdle = false;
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
    ~FontWarmUp() {
        if (Worker.joinable()) Worker.join();
        FcConfigSetCurrent(nullptr);
    }
};

}  // namespace

void PApplication::Initialize(int argc, char** argv) {
    AppState& s = State();
    if (s.initialized) return;
    s.initialized = true;
    if (!QApplication::instance()) {
        if (argc > 0 && argv) {
            for (int i = 0; i < argc; ++i) s.args.emplace_back(argv[i] ? argv[i] : "");
        } else {
            s.args.emplace_back("ormic");
        }
        for (std::string& a : s.args) s.argv.push_back(a.data());
        s.argv.push_back(nullptr);
        s.argc = static_cast<int>(s.args.size());
        // Never deleted: its destructor would delete the windows still open,
        // running their destroy notifications while the program's own
        // objects are already gone.
        // Loading the font configuration is the longest step of a start;
        // it runs beside the connection to the window system and the
        // building of the first windows instead of before the first text.
        static FontWarmUp warmUp;
        s.app = new QApplication(s.argc, s.argv.data());
    }
    QGuiApplication::setQuitOnLastWindowClosed(false);
    SetMessageBoxHook(ShowQtMessageBox);
    SetScreenDpiHook([] { return PApplication::ScreenDpi(); });
    SetMessageOwnerHook([]() -> void* { return PApplication::MainForm(); });
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] { RunIdle(); });
}

bool PApplication::Initialized() { return State().initialized; }

void PApplication::Run() {
    Initialize();
    AppState& s = State();
    if (s.terminated) return;
    s.running = true;
    QApplication::exec();
    s.running = false;
}

void PApplication::Terminate() {
    State().terminated = true;
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

bool PApplication::Terminated() { return State().terminated; }

void PApplication::ProcessMessages() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PApplication::SetMainForm(PControl* form) { State().mainForm = form; }
PControl* PApplication::MainForm() { return State().mainForm; }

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
