// SPDX-License-Identifier: MIT
// The program entry: --help and --version, unit start-up, the "/ih"
// switch, the assembly, the message loop and the teardown.
#include "app/entry.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/vexaMainForm_5E14120.h"
#include "editfield/IconMemory.h"
#include "frame/cp1251.h"
#include "frame/err.h"
#include "frame/hooks.h"
#include "hints/vexaHintManager.h"
#include "platform/application.h"
#include "windows/Win.h"

int RunProgram(int argc, char** argv) {
    // Answered before anything starts, so they need no display.
    if (argc > 1) {
        if (const std::optional<int> code = AnswerInfoOption(argv[1], stdout)) return *code;
    }
    // Without a window system to start on, the start says so in one line
    // and ends with exit code 1 (the toolkit would abort).
    plat::PApplication::OnStartProblem = [](const std::string& problem) {
        std::fprintf(stderr, "ormic: %s\n", problem.c_str());
    };
    plat::PApplication::SetIdentity(std::string(ProgramName), std::string(ProgramVersion),
                                    std::string(ProgramDesktopEntry));

    // Unit start-up: the platform and the hint manager, the embedded icons,
    // then the error unit's fault handlers.
    InstallHintManager();
    InitWinUnit(argc, argv);
    InitIconMemory();
    InstallFaultHandlers();

    // Only an exact "/ih" as the first argument the toolkit's own options
    // left changes what the program does.
    const std::vector<std::string> args = plat::PApplication::Arguments();
    if (args.size() > 1 && args[1] == "/ih") {
        TMessageBoxRequest box;
        box.Text = "Сделано в Vexa."_cp1251;
        box.Caption = "Vexa Info";
        box.Owner = nullptr;
        box.Flags = MB_OK;
        ShowMessageBox(box);
        ReleaseHintWindow();
        RemoveFaultHandlers();
        return 0;
    }

    // The assembly also stores itself in MainAssembly.
    auto* assembly = new TClassMainForm_5E14120();
    assembly->MainForm->StartForm();
    plat::PApplication::Run();
    assembly->Destroy();

    RemoveFaultHandlers();
    return 0;
}
