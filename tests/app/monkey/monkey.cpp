// SPDX-License-Identifier: MIT
// ormic_monkey: drives the real program on the current X display with N
// random events from a seed (monkey_events.h), played by xdotool in chunks,
// and after every chunk answers the modal boxes the program opened, as a
// user would, and makes sure that the program is alive. Every CHECK events it reads each field's text
// through the clipboard (select all, copy) and checks that the number
// filter allows it: an accepted number, "0", "" or an unfinished number;
// handing the texts over also shows that the program answers.
// At the end it closes the window and expects exit code 0. A failure
// prints the seed and the command that replays it.
//
//   ormic_monkey [--events N] [--seed S] [--check CHECK] [--chunk C] -- PROGRAM [ARGUMENTS...]
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "assembly_geometry.h"
#include "clipboard.h"
#include "editfield/AcceptNumber.h"
#include "monkey_events.h"
#include "xsession.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TFailure {
    std::string Why;
};

// The text of a field that the number filter allows to stay there.
bool FieldTextAllowed(const std::string& text) {
    if (text.empty() || text == "0") return true;
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    TData value;
    return AcceptNumber(lower, value) || AcceptNumber(lower + "0", value);
}

std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text.substr(0, 120)) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return text.size() > 120 ? out + "... (" + std::to_string(text.size()) + " bytes)" : out;
}

class TMonkey {
public:
    TMonkey(Display* d, pid_t pid, Window main, const std::string& dir)
        : D(d), Pid(pid), Main(main), Dir(dir), Board(d) {
        std::snprintf(WindowId, sizeof WindowId, "0x%lx", Main);
    }

    int Pastes = 0, Checks = 0, Boxes = 0;
    std::string BoxTitles;

    // Plays the events, answers boxes, pings; throws TFailure.
    void Play(const std::vector<monkey::TEvent>& chunk) {
        if (chunk.empty()) return;
        if (chunk.front().Pastes) {
            Board.Offer(chunk.front().Paste);
            ++Pastes;
        }
        std::string script;
        for (const monkey::TEvent& e : chunk) script += e.Xdo + "\n";
        Xdo(script);
        Settle();
    }

    // Every field's text, read through the clipboard, must be allowed. The
    // copies are also the proof that the program answers: a field that
    // copies nothing is empty, and not all three may be (a field that is
    // emptied shows "0").
    void CheckFields() {
        ++Checks;
        int handedOver = 0;
        // A program that lags behind first takes in the events sent so far.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Settle();
        for (int i = 0; i < 3; ++i) {
            Board.Offer("monkey");  // still ours afterwards: nothing was copied, the text is empty
            const geo::TBox t = geo::TextArea(i);
            Xdo("key Escape\nmousemove --window WINDOW " + std::to_string(t.Left + t.Width / 2) + " " +
                std::to_string(t.Top + t.Height / 2) + " mousedown 1 mouseup 1\nkey --delay 20 ctrl+a ctrl+c\n");
            Settle();
            std::string text;
            for (const auto end = Clock::now() + std::chrono::seconds(10); Board.Owned() && Clock::now() < end;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                Pump();
            }
            if (!Board.Owned()) {
                const auto read = Board.Read([this] { Pump(); }, 20000);
                if (!read) throw TFailure{"field " + std::to_string(i) + " copied its text but did not hand it over"};
                text = *read;
                ++handedOver;
            }
            if (!FieldTextAllowed(text))
                throw TFailure{"field " + std::to_string(i) + " holds \"" + Printable(text) +
                               "\", a text its number filter forbids"};
        }
        if (handedOver == 0) throw TFailure{"the program does not answer: no field handed its text over"};
    }

    // Closes the window as a window manager would; answers the exit code.
    int Close() {
        Settle();
        for (int attempt = 0; attempt < 10; ++attempt) {
            xs::RequestClose(D, Main);
            int status = 0;
            const auto end = Clock::now() + std::chrono::seconds(3);
            while (Clock::now() < end) {
                Pump();
                if (waitpid(Pid, &status, WNOHANG) == Pid) {
                    Pid = -1;
                    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            AnswerBoxes();
        }
        throw TFailure{"the window's close request did not end the program"};
    }

    void Kill() {
        if (Pid > 0) {
            kill(Pid, SIGKILL);
            int status = 0;
            xs::WaitExit(Pid, 5000, status);
            Pid = -1;
        }
    }

private:
    Display* D;
    pid_t Pid;
    Window Main;
    std::string Dir;
    monkey::TClipboard Board;
    char WindowId[32];

    void Pump() {
        while (XPending(D) > 0) {
            XEvent e;
            XNextEvent(D, &e);
            Board.Handle(e);
        }
    }

    void Alive() {
        int status = 0;
        if (waitpid(Pid, &status, WNOHANG) == Pid) {
            Pid = -1;
            throw TFailure{WIFEXITED(status) ? "the program ended with exit code " + std::to_string(WEXITSTATUS(status))
                                             : "the program died by signal " + std::to_string(WTERMSIG(status))};
        }
    }

    // Runs one xdotool script while answering the clipboard's requests.
    void Xdo(std::string script) {
        for (size_t at = script.find("WINDOW"); at != std::string::npos; at = script.find("WINDOW", at))
            script.replace(at, 6, WindowId);
        const std::string file = Dir + "/chunk.xdo";
        std::ofstream(file) << script;
        const pid_t xdo = fork();
        if (xdo == 0) {
            execlp("xdotool", "xdotool", file.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto end = Clock::now() + std::chrono::seconds(60);
        int status = 0;
        while (waitpid(xdo, &status, WNOHANG) != xdo) {
            Pump();
            if (Clock::now() > end) {
                kill(xdo, SIGKILL);
                waitpid(xdo, &status, 0);
                throw TFailure{"xdotool did not finish its events within 60 s"};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Answers every modal box: focus it and press Return, space or Escape,
    // as a user would. Menus and other pop-ups (override-redirect) are left.
    void AnswerBoxes() {
        for (int round = 0; round < 20; ++round) {
            bool open = false;
            for (const xs::TopWindow& w : xs::ViewableTopWindows(D)) {
                XWindowAttributes a;
                if (w.Id == Main || XGetWindowAttributes(D, w.Id, &a) == 0 || a.override_redirect) continue;
                open = true;
                static constexpr const char* Answers[] = {"Return", "space", "Escape"};
                if (round == 0) {
                    ++Boxes;
                    if (BoxTitles.find("\"" + w.Title + "\"") == std::string::npos)
                        BoxTitles += (BoxTitles.empty() ? "\"" : ", \"") + w.Title + "\"";
                }
                char id[32];
                std::snprintf(id, sizeof id, "0x%lx", w.Id);
                Xdo(std::string("windowfocus --sync ") + id + "\nkey " + Answers[(Boxes + round) % 3] + "\n");
            }
            if (!open) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        throw TFailure{"a modal box stayed open after 20 answers"};
    }

    // Lets the program take in what it was sent, then looks at it.
    void Settle() {
        XSync(D, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        Pump();
        Alive();
        AnswerBoxes();
    }
};

// Windows come and go under the monkey (menus, boxes): a request about one
// that is gone fails, which is no reason to stop.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

int Usage() {
    std::fprintf(stderr,
                 "usage: ormic_monkey [--events N] [--seed S] [--check CHECK] [--chunk C] -- PROGRAM [ARGUMENTS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long events = 5000, check = 200, chunkSize = 25;
    unsigned long long seed = 15;
    std::vector<std::string> program;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--events" && i + 1 < argc) {
            events = std::atol(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--check" && i + 1 < argc) {
            check = std::atol(argv[++i]);
        } else if (a == "--chunk" && i + 1 < argc) {
            chunkSize = std::atol(argv[++i]);
        } else if (a == "--") {
            program.assign(argv + i + 1, argv + argc);
            break;
        } else {
            return Usage();
        }
    }
    if (program.empty() || events < 0 || check <= 0 || chunkSize <= 0) return Usage();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    XSetErrorHandler(IgnoreXError);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::printf("monkey: cannot open the X display\n");
        return 2;
    }
    char dir[] = "/tmp/ormic-monkey-XXXXXX";
    if (mkdtemp(dir) == nullptr) return 2;

    const pid_t pid = xs::Spawn(program, false);
    Window main = 0;
    for (const auto end = Clock::now() + std::chrono::seconds(60); main == 0 && Clock::now() < end;) {
        for (const xs::TopWindow& w : xs::ViewableTopWindows(display))
            if (w.Title == "Ormic v1.0 demo") main = w.Id;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (main == 0) {
        std::printf("monkey: the program's window did not appear\n");
        kill(pid, SIGKILL);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // Said first, so that even a run stopped from outside names its seed.
    std::printf("monkey: %ld events from seed %llu (replay: bash scripts/monkey.sh %ld %llu)\n", events, seed, events,
                seed);
    const auto start = Clock::now();
    monkey::TEventSource source(seed);
    TMonkey m(display, pid, main, dir);
    std::vector<monkey::TEvent> chunk, played;
    long done = 0;
    try {
        for (long i = 1; i <= events; ++i) {
            monkey::TEvent e = source.Next();
            // A paste comes first in its chunk: the clipboard holds its text
            // from the start of the chunk.
            if (e.Pastes && !chunk.empty()) {
                played.swap(chunk);
                chunk.clear();
                m.Play(played);
                done = i - 1;
            }
            chunk.push_back(std::move(e));
            if (static_cast<long>(chunk.size()) >= chunkSize || i % check == 0 || i == events) {
                played.swap(chunk);
                chunk.clear();
                m.Play(played);
                done = i;
            }
            if (i % check == 0) m.CheckFields();
        }
        m.CheckFields();
        const int code = m.Close();
        if (code != 0) throw TFailure{"the program ended with exit code " + std::to_string(code) + " after the close"};
    } catch (const TFailure& f) {
        std::printf("monkey: FAILED after %ld of %ld events (seed %llu): %s\n", done, events, seed, f.Why.c_str());
        std::printf("monkey: the last events played:\n");
        for (const monkey::TEvent& e : played) std::printf("  %s\n", e.What.c_str());
        std::printf("monkey: replay with: bash scripts/monkey.sh %ld %llu\n", events, seed);
        m.Kill();
        return 1;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf(
        "monkey: %ld events (seed %llu) in %.0f s: %d field checks, %d pastes, %d boxes answered%s%s; "
        "closed with exit code 0\n",
        events, seed, seconds, m.Checks, m.Pastes, m.Boxes, m.BoxTitles.empty() ? "" : " ", m.BoxTitles.c_str());
    std::filesystem::remove_all(dir);
    return 0;
}
