#include "frame/InputBoxes.h"

#include <QLineEdit>

#include "common/InputAcceptance.h"

void SelectAllText(QLineEdit* box)
{
    box->setFocus();
    box->setSelection(0, static_cast<int>(box->text().size()));
}

void FilterNumericKey(int16_t& keyAscii, const QLineEdit* box)
{
    FilterNumericKey(keyAscii, box->text(), box->selectedText());
}

bool ValidateInputRange(QLineEdit* box)
{
    const InputRange& range = CurrentInputRange();
    const RangeCheck r = CheckInputRange(box->text(), range);
    if (r.IsNumber)
        box->setText(r.Text);
    if (!r.Accepted)
        ShowInputRangeMessage(range);
    return r.Accepted;
}
