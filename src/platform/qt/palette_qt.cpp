// SPDX-License-Identifier: MIT
// System colours from the application's palette (the platform theme's, or
// one the program set), refreshed on every palette change, and the colours
// a control's widget takes from its control: its background and its text.
#include "platform/qt/palette_qt.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/application.h"
#include "platform/qt/access.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/text_qt.h"

namespace plat {

namespace {

constexpr int kCount = 31;  // the indices SysColor answers, 0..30

// The palette role each system colour takes. Indices missing here have no
// role of their own and keep the classic table's colour: 0 scroll bar, 1
// desktop, 2 and 3 the captions, 9 and 19 their texts, 10 and 11 the sizing
// borders, 25 the alternate button face, 27 and 28 the caption gradients
// (the window manager draws captions and borders, not the program). Mid has
// no index: it lies between the face (15) and the shadow (16).
struct TRoleOf {
    int Index;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};
constexpr TRoleOf kRoles[] = {
    {4, QPalette::Active, QPalette::Window},            // menu: drawn on the window colour
    {5, QPalette::Active, QPalette::Base},              // window background: the face of edits
    {6, QPalette::Active, QPalette::WindowText},        // window frame: a line in the text colour
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::Text},              // window text: the text on 5
    {12, QPalette::Active, QPalette::Dark},             // application workspace
    {13, QPalette::Active, QPalette::Highlight},        // highlight
    {14, QPalette::Active, QPalette::HighlightedText},  // highlight text
    {15, QPalette::Active, QPalette::Button},           // button face, the form's background
    {16, QPalette::Active, QPalette::Dark},             // button shadow (3-D shadow)
    {17, QPalette::Disabled, QPalette::Text},           // grey text
    {18, QPalette::Active, QPalette::ButtonText},       // button text: the text on 15
    {20, QPalette::Active, QPalette::Light},            // button highlight (3-D highlight)
    {21, QPalette::Active, QPalette::Shadow},           // 3-D dark shadow
    {22, QPalette::Active, QPalette::Midlight},         // 3-D light
    {23, QPalette::Active, QPalette::ToolTipText},      // tooltip text
    {24, QPalette::Active, QPalette::ToolTipBase},      // tooltip background
    {26, QPalette::Active, QPalette::Link},             // hot-tracked item (a link's colour)
    {29, QPalette::Active, QPalette::Highlight},        // menu highlight
    {30, QPalette::Active, QPalette::Window},           // menu bar
};

uint32_t RgbOf(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

QColor QColorOf(uint32_t rgb) {
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

// The colours of the palette in force, filled on first use and again at
// each palette change: a lookup during painting is one test and one load.
struct TSysTable {
    uint32_t Rgb[kCount] = {};
    bool Filled = false;
    qint64 PaletteKey = 0;  // the palette the table (and the controls) were made from
};

TSysTable& Table() {
    static TSysTable t;
    return t;
}

// False while there is no GUI application to ask (the table stays unfilled).
bool FillTable(TSysTable& t) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QPalette pal = QGuiApplication::palette();
    for (int i = 0; i < kCount; ++i) t.Rgb[i] = ClassicSysColor(i);
    for (const TRoleOf& r : kRoles) t.Rgb[r.Index] = RgbOf(pal.color(r.Group, r.Role));
    t.PaletteKey = pal.cacheKey();
    t.Filled = true;
    return true;
}

// Takes every control's colours anew and repaints it.
void RefreshControls() {
    for (QWidget* w : QApplication::allWidgets()) {
        PControl* c = qt::ControlOf(w);
        if (!c || c->impl()->dead) continue;
        c->impl()->ApplyPalette();
        w->update();
    }
}

// Sees the application's palette change (the platform theme's or a
// setPalette). The event reaches the application object and then every
// window; the palette's key tells the first one from the rest.
class PaletteWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::ApplicationPaletteChange) {
            TSysTable& t = Table();
            if (!t.Filled || QGuiApplication::palette().cacheKey() != t.PaletteKey) {
                // Filled now, so that the events the windows get next find
                // the palette's key already taken.
                FillTable(t);
                RefreshControls();
            }
        }
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

uint32_t SysColor(int index) {
    if (index < 0 || index >= kCount) return 0;
    TSysTable& t = Table();
    if (!t.Filled && !FillTable(t)) return ClassicSysColor(index);
    return t.Rgb[index];
}

void PControl::Impl::ApplyPalette() {
    if (!widget) return;
    QPalette pal = widget->palette();
    const QColor face = qt::ToQColor(color);
    if (kind == TControlKind::Edit)
        pal.setColor(QPalette::Base, face);
    else if (kind == TControlKind::Button)
        pal.setColor(QPalette::Button, face);
    else
        pal.setColor(QPalette::Window, face);
    const QColor text = qt::ToQColor(TextColorOver(color, font.Color));
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    widget->setPalette(pal);
}

}  // namespace plat

namespace plat::qt {

QPalette ClassicPalette(const QPalette& base) {
    QPalette pal = base;
    // An active entry holds for an inactive window too, and for a disabled
    // one except for its texts, which are the grey text.
    for (const TRoleOf& r : kRoles)
        if (r.Group == QPalette::Active) pal.setColor(r.Role, QColorOf(ClassicSysColor(r.Index)));
    const QColor grey = QColorOf(ClassicSysColor(17));
    for (QPalette::ColorRole text : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, text, grey);
    return pal;
}

void FollowPalette() {
    static PaletteWatch* watch = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (watch || !app) return;
    watch = new PaletteWatch;
    watch->setParent(app);
    app->installEventFilter(watch);
}

}  // namespace plat::qt
