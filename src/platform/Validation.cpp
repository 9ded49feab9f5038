/*
 * Keeps a table from widget to Validate handler and answers which handler guards a widget and
 * whether it lets the focus go. Entries leave the table when cleared or when their widget is
 * destroyed. The exemption from validation is stored on the control itself, as a dynamic property.
 */
#include "platform/Validation.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/ValidationRule.h"

namespace plat {

namespace {
// Dynamic property that marks a control exempt from causing validation.
constexpr const char* kCausesValidation = "platCausesValidation";

struct Entry {
    std::function<bool()> validate;
    QMetaObject::Connection onDestroyed;
};

QHash<const QWidget*, Entry>& Handlers()
{
    static QHash<const QWidget*, Entry> handlers;
    return handlers;
}
} // namespace

void SetValidateHandler(QWidget* box, std::function<bool()> validate)
{
    if (!box)
        return;
    // Drops the old entry with its destroyed connection, so connections don't pile up when a
    // handler is replaced. An empty function therefore just clears.
    ClearValidateHandler(box);
    if (!validate)
        return;
    Entry e;
    e.validate = std::move(validate);
    const QWidget* key = box;
    // The pointer serves only as a table key here and is not dereferenced, as the widget is
    // already being destroyed.
    e.onDestroyed = QObject::connect(box, &QObject::destroyed, [key] { Handlers().remove(key); });
    Handlers().insert(key, std::move(e));
}

void ClearValidateHandler(QWidget* box)
{
    auto it = Handlers().find(box);
    if (it == Handlers().end())
        return;
    QObject::disconnect(it->onDestroyed);
    Handlers().erase(it);
}

void SetCausesValidation(QWidget* control, bool causes)
{
    if (control)
        control->setProperty(kCausesValidation, causes);
}

bool CausesValidation(const QWidget* control)
{
    if (!control)
        return true;
    QVariant v = control->property(kCausesValidation);
    // A control on which the property was never set causes validation.
    return !v.isValid() || v.toBool();
}

namespace detail {

QWidget* ValidatedBoxOf(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (Handlers().contains(w))
            return w;
        // The window itself is still checked, but not its parent: a box in the owner window does
        // not guard a dialog's controls.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool RunValidateHandler(QWidget* box)
{
    auto it = Handlers().find(box);
    if (it == Handlers().end())
        return true;
    // The handler may replace or clear itself (or destroy the box) while it runs: call a copy.
    std::function<bool()> validate = it->validate;
    return validate();
}

} // namespace detail
} // namespace plat
