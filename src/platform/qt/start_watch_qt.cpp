// SPDX-License-Identifier: MIT
// MakeWatched: the held messages, the fatal one that ends a failed start,
// and the hand-over once the start is done.
#include "platform/qt/start_watch_qt.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <QApplication>
#include <QString>
#include <QtGlobal>

#include "platform/display.h"

namespace plat::qt {
namespace {

struct THeldMessage {
    QtMsgType Type;
    // The toolkit's contexts point at its static strings (file, function
    // and category names), which outlive the start.
    const char* File;
    int Line;
    const char* Function;
    const char* Category;
    QString Text;
};

// One per process, outliving every start: the toolkit's own threads may
// still be on their way into Hold when a start is done.
struct TWatch {
    // Messages may come from the toolkit's own threads. The toolkit prints a
    // message said inside a handler (while DisplayProblem looks for the
    // problem, say) straight to standard error instead of calling the
    // handler again; the lock is recursive all the same, so that a handler
    // reached on the same thread another way cannot wait for itself.
    std::recursive_mutex Lock;
    bool Active = false;
    std::vector<THeldMessage> Held;
    QtMessageHandler Previous = nullptr;
    int Argc = 0;
    char** Argv = nullptr;
    const std::function<void(const std::string&)>* Problem = nullptr;
};

TWatch Watch;

// Puts the previous handler back and gives it every held message.
void HandOver(TWatch& w) {
    w.Active = false;
    qInstallMessageHandler(w.Previous);
    for (const THeldMessage& m : w.Held) {
        const QMessageLogContext context(m.File, m.Line, m.Function, m.Category);
        w.Previous(m.Type, context, m.Text);
    }
    w.Held.clear();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    TWatch& w = Watch;
    std::unique_lock lock(w.Lock);
    if (!w.Active) {
        lock.unlock();
        w.Previous(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        w.Held.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    const std::string problem = *w.Problem ? DisplayProblem(w.Argc, w.Argv) : std::string();
    if (!problem.empty()) {
        (*w.Problem)(problem);
        std::fflush(stderr);
        // Inside the toolkit's constructor nothing can unwind or tear down.
        std::_Exit(1);
    }
    // A failure the look cannot name: the toolkit's own account, and its
    // abort once the handler returns.
    HandOver(w);
    w.Previous(type, context, text);
}

}  // namespace

QApplication* MakeWatched(const std::function<QApplication*()>& make, int argc, char** argv,
                          const std::function<void(const std::string&)>& problem) {
    TWatch& w = Watch;
    {
        std::unique_lock lock(w.Lock);
        w.Argc = argc;
        w.Argv = argv;
        w.Problem = &problem;
        w.Active = true;
        w.Previous = qInstallMessageHandler(&Hold);
    }
    QApplication* app = make();
    std::unique_lock lock(w.Lock);
    HandOver(w);
    return app;
}

}  // namespace plat::qt
