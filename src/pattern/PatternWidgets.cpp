#include "pattern/PatternWidgets.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/Twips.h"

namespace patternui {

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
    box->setMaxLength(7);
    SetArial(box, 12);
    plat::Place(box, left, top, 975, 375);
    return box;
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
