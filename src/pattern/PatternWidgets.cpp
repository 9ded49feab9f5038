#include "pattern/PatternWidgets.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "platform/Twips.h"

namespace patternui {

namespace {
constexpr int TypedLength = 7;

// The box may keep a longer text it was given, but typing never makes it longer.
void FitLimit(QLineEdit* box)
{
    box->setMaxLength(std::max(TypedLength, int(box->text().size())));
}
} // namespace

void SetArial(QWidget* w, double points)
{
    QFont font = w->font();
    font.setFamily(QStringLiteral("Arial"));
    if (points > 0)
        font.setPointSizeF(points);
    w->setFont(font);
}

QLineEdit* MakeCell(const QString& name, const QString& text, QWidget* parent, int left, int top)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaxLength(TypedLength);
    SetArial(box, 12);
    plat::Place(box, left, top, 975, 375);
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { FitLimit(box); });
    // A number wider than the box shows its leading digits once the user has left it.
    QObject::connect(box, &QLineEdit::editingFinished, box, [box] { box->setCursorPosition(0); });
    return box;
}

void SetCellText(QLineEdit* box, const QString& text)
{
    box->setMaxLength(std::max(TypedLength, int(text.size())));
    box->setText(text);
    box->setCursorPosition(0);
}

QLabel* MakeText(const QString& name, const QString& text, QWidget* parent, int left, int top, int width, int height,
                 double points)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    SetArial(label, points);
    plat::Place(label, left, top, width, height);
    return label;
}

} // namespace patternui
