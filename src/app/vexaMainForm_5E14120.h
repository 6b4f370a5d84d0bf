// SPDX-License-Identifier: MIT
// TClassMainForm_5E14120: the assembly of the program. It creates every
// component, writes its properties, initialises it, links the event points
// and finishes the components; Destroy tears them down in reverse order.
#pragma once

#include "editfield/vexaEditEx.h"
#include "keypad/vexaOrmic.h"
#include "windows/vexaMainForm.h"

class TClassMainForm_5E14120 {
public:
    // Builds the whole scheme; stores itself in MainAssembly first.
    TClassMainForm_5E14120();
    // Destroys the components in reverse order of creation, then the object.
    void Destroy();

    TVexaMainForm* MainForm = nullptr;
    // The calculator fields, in creation order; each keypad drops down
    // under its own field.
    TVexaOrmic* Keypad1 = nullptr;
    TVexaEditEx* Edit1 = nullptr;
    TVexaEditEx* Edit2 = nullptr;
    TVexaOrmic* Keypad2 = nullptr;
    TVexaEditEx* Edit3 = nullptr;
    TVexaOrmic* Keypad3 = nullptr;

    TClassMainForm_5E14120(const TClassMainForm_5E14120&) = delete;
    TClassMainForm_5E14120& operator=(const TClassMainForm_5E14120&) = delete;

private:
    ~TClassMainForm_5E14120() = default;
};

// The one instance, set while it is being built.
extern TClassMainForm_5E14120* MainAssembly;
