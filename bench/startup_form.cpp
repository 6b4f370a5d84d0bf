// SPDX-License-Identifier: MIT
// The second peer of the start-up benchmark: the program's main form alone,
// with the assembly's window properties and icon but without the calculator
// fields. Set against the minimal window and against the whole program, it
// tells the share of the platform, the windowed base and the main form from
// the share of the calculator fields.
#include <optional>

#include "embedded/vexa_ico.h"
#include "frame/err.h"
#include "platform/application.h"
#include "platform/iconfile.h"
#include "platform/image.h"
#include "windows/Win.h"
#include "windows/vexaMainForm.h"

int main(int argc, char** argv) {
    InitWinUnit(argc, argv);
    InstallFaultHandlers();
    auto* form = new TVexaMainForm(nullptr);
    form->Width = 437;
    form->Height = 403;
    form->Color = 0xFF00000F;
    form->EdgeStyle = 1;
    MakeFontRec("MS Sans Serif", 8, 0, 0x000000, 1, form->Font);
    form->SetCaption("Ormic v1.0 demo");
    form->SetBorderStyle(2);
    std::optional<plat::PImage> icon = plat::ReadIconFile(vexa_ico, vexa_ico_size);
    form->SetIcon(icon ? &*icon : nullptr);
    form->Init();
    form->Control->EnableTabNavigation();
    form->StartForm();
    plat::PApplication::Run();
    form->Destroy();
    RemoveFaultHandlers();
    return 0;
}
