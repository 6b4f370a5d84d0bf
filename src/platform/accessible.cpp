// SPDX-License-Identifier: MIT
// The accessible role, name and press of a control, over PControl alone.
#include "platform/accessible.h"

#include "platform/control.h"
#include "platform/lifetime.h"

namespace plat {

TAccessibleKind AccessibleKindOf(const PControl& control) {
    switch (control.AccessibleRole()) {
        case TAccessRole::PushButton: return TAccessibleKind::PushButton;
        case TAccessRole::Grouping: return TAccessibleKind::Grouping;
        case TAccessRole::Default: break;
    }
    switch (control.Kind()) {
        case TControlKind::Form: return control.Parent() ? TAccessibleKind::Client : TAccessibleKind::Window;
        case TControlKind::Edit: return TAccessibleKind::EditableText;
        case TControlKind::Label: return TAccessibleKind::StaticText;
        case TControlKind::Button: return TAccessibleKind::PushButton;
        default: return TAccessibleKind::Client;
    }
}

namespace {

// The name set on a control, else a button's or label's caption with its
// mnemonic marks taken out ("&&" shows one "&", a single "&" marks a letter).
std::string OwnName(const PControl& control) {
    if (!control.AccessibleName().empty()) return control.AccessibleName();
    if (control.Kind() != TControlKind::Button && control.Kind() != TControlKind::Label) return {};
    const std::string caption = control.Text();
    std::string name;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && ++i == caption.size()) break;
        name += caption[i];
    }
    return name;
}

}  // namespace

std::string AccessibleNameOf(const PControl& control) {
    if (!control.AccessibleName().empty()) return control.AccessibleName();
    // One step only: labels that name each other never loop.
    if (const PControl* label = control.LabelledBy(); label && ControlAlive(label)) {
        if (std::string name = OwnName(*label); !name.empty()) return name;
    }
    return OwnName(control);
}

bool AccessPressable(const PControl& control) {
    return ControlAlive(&control) && control.Enabled() &&
           (control.OnAccessPress || control.Kind() == TControlKind::Button);
}

void AccessPress(PControl& control) {
    if (!AccessPressable(control)) return;
    if (control.OnAccessPress)
        control.OnAccessPress(&control);
    else
        control.Click();
}

}  // namespace plat
