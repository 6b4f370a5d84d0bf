// SPDX-License-Identifier: MIT
// PControl settings that belong to one kind of control: the edit (length
// limit, mask, margins, cue banner), the button (icon), the label
// (size to text) and the form (caption, style bits, icon, opacity, states).
#include <algorithm>

#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QValidator>
#include <QWindow>

#include "platform/qt/control_impl.h"
#include "platform/qt/image_qt.h"
#include "platform/qt/text_qt.h"
#include "platform/window_styles.h"

namespace plat {

using qt::ToQString;

// --- edit ---

namespace {
QLineEdit* EditOf(const PControl::Impl* d) {
    return d->kind == TControlKind::Edit ? static_cast<QLineEdit*>(d->widget) : nullptr;
}
}  // namespace

namespace {
// The length limit of an edit applies to what the user types or pastes, as
// on Win32; text the program sets may be longer, and the user may still
// shorten such a text. QLineEdit's own limit would cut programmatic text.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit), last_(edit->text().size()) {
        // The edit's text while validating is already the new one: remember
        // the length of each text it settled on.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { last_ = t.size(); });
    }
    State validate(QString& input, int&) const override {
        return input.size() <= limit_ || input.size() <= last_ ? Acceptable : Invalid;
    }

private:
    int limit_;
    qsizetype last_;
};
}  // namespace

void PControl::SetMaxLength(int length) {
    QLineEdit* e = EditOf(impl_.get());
    if (!e) return;
    const QValidator* old = e->validator();
    e->setValidator(length > 0 ? new LengthLimit(e, length) : nullptr);
    delete old;
}

void PControl::Impl::ApplyPasswordChar() {
    static_cast<QLineEdit*>(widget)->setEchoMode(passwordChar ? QLineEdit::Password : QLineEdit::Normal);
}
void PControl::Impl::ApplyMargins() { static_cast<QLineEdit*>(widget)->setTextMargins(leftMargin, 0, rightMargin, 0); }
void PControl::SetCueBanner(const std::string& text) {
    impl_->cueBanner = text;
    impl_->widget->update();
}

// --- button ---

void PControl::SetIconOnly(bool on) {
    Impl* d = impl_.get();
    d->iconOnly = on;
    if (d->kind == TControlKind::Button)
        static_cast<qt::PushButton*>(d->widget)->setText(on ? QString() : ToQString(d->text));
}

void PControl::Impl::ApplyIcon(const std::vector<PImage>& larger) {
    if (kind != TControlKind::Button) return;
    auto* b = static_cast<qt::PushButton*>(widget);
    if (icon) {
        // The toolkit picks the pixmap whose size suits the screen's pixel
        // density: 16 pixels at 1, 24 at 1.5, 32 at 2.
        QIcon pictures(QPixmap::fromImage(qt::ToQImage(*icon)));
        for (const PImage& big : larger) {
            if (!big.Empty()) pictures.addPixmap(QPixmap::fromImage(qt::ToQImage(big)));
        }
        b->setIcon(pictures);
        b->setIconSize(QSize(icon->Width, icon->Height));
    } else {
        b->setIcon(QIcon());
    }
}

// --- form ---

void PControl::SetCaption(const std::string& caption) {
    impl_->text = caption;
    if (impl_->TopLevel() || impl_->kind == TControlKind::Form)
        impl_->widget->setWindowTitle(ToQString(caption));
    else
        SetText(caption);
}

void PControl::SetWindowStyle(uint32_t style, uint32_t exStyle) {
    Impl* d = impl_.get();
    d->style = style;
    d->exStyle = exStyle;
    if (d->kind != TControlKind::Form) {
        // Child windows: the tab-stop bit and the edge bits.
        d->tabStop = (style & WS_TABSTOP) != 0;
        const int edge = (exStyle & (WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME))    ? 0
                         : ((style & WS_BORDER) || (exStyle & WS_EX_STATICEDGE)) ? 1
                                                                                 : 2;
        if (edge != d->edge) d->ApplyEdge(edge);
        return;
    }
    d->ApplyWindowFlags();
}

void PControl::Impl::ApplyWindowFlags() {
    const bool shown = widget->isVisible();
    Qt::WindowFlags f = (exStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window;
    f |= Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION)
        f |= Qt::WindowTitleHint;
    else
        f |= Qt::FramelessWindowHint;
    if (style & WS_SYSMENU) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) f |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) f |= Qt::WindowMaximizeButtonHint;
    if (widget->windowFlags() & Qt::WindowStaysOnTopHint) f |= Qt::WindowStaysOnTopHint;
    if (f != widget->windowFlags()) {
        widget->setWindowFlags(f);
        if (shown) widget->show();
    }
    ApplySizeLimits();
}

void PControl::SetWindowIcon(const PImage* icon) {
    if (icon && !icon->Empty())
        impl_->widget->setWindowIcon(QIcon(QPixmap::fromImage(qt::ToQImage(*icon))));
    else
        impl_->widget->setWindowIcon(QIcon());
}

void PControl::SetOpacity(int alpha) { impl_->widget->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0); }

void PControl::ShowMinimized() {
    impl_->widget->showMinimized();
    impl_->NotifyVisibility();
}
void PControl::ShowMaximized() {
    impl_->widget->showMaximized();
    impl_->NotifyVisibility();
}
bool PControl::IsMaximized() const { return impl_->widget->isMaximized(); }

void PControl::StartSystemMove() {
    QWidget* top = impl_->widget->window();
    if (QWindow* h = top->windowHandle()) h->startSystemMove();
}

void PControl::Close() {
    if (impl_->TopLevel())
        impl_->widget->close();
    else
        Send(WM_CLOSE);
}

}  // namespace plat
