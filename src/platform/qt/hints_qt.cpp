// The lifetime notices of lifetime.h on Qt: a control's widget outlives the
// control's usable life and goes no later than the control's memory, so its
// destruction is the moment a kept pointer stops being valid.
#include <QObject>
#include <QWidget>

#include "platform/lifetime.h"
#include "platform/qt/control_impl.h"

namespace plat {

bool ControlAlive(const PControl* control) { return control && control->impl()->Alive() && control->impl()->widget; }

void WatchDestroy(PControl* control, std::function<void()> watcher) {
    if (!control || !watcher) return;
    QWidget* widget = control->impl()->widget;
    if (!widget) {
        watcher();
        return;
    }
    QObject::connect(widget, &QObject::destroyed, [w = std::move(watcher)] { w(); });
}

}  // namespace plat
