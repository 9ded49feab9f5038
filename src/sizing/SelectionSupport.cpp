/*
 * Turns capacities into list texts and back, and matches texts on their encoded ANSI bytes. A
 * value with no usable number comes back as nullopt or as the -1 that results show for "not
 * computed".
 */
#include "sizing/SelectionSupport.h"

#include "common/CodePage.h"
#include "common/NumberText.h"
#include "job/JobState.h"

QString CapText(float v)
{
    return NumText(v);
}

int FindListText(const QStringList& list, const QString& text)
{
    if (text.isEmpty())
        return -1;
    const QByteArray wanted = EncodeAnsi(text);
    for (int i = 0; i < list.size(); ++i) {
        if (AnsiEqualsIgnoreCase(EncodeAnsi(list[i]), wanted))
            return i;
    }
    return -1;
}

std::optional<float> CapValue(const QString& text)
{
    float v = 0;
    if (!ParseSingle(text, &v))
        return std::nullopt;
    return v;
}

void InsertSortedItem(QStringList& list, float v)
{
    int at = 0;
    for (int i = 0; i < list.size(); ++i) {
        const std::optional<float> e = CapValue(list[i]);
        // Entries that are not numbers never move the position. With "1.5", "3.7" and v = 2.2,
        // only index 0 is smaller, so the text goes in at 1.
        if (e && *e < v)
            at = i + 1;
    }
    list.insert(at, CapText(v));
}

bool SameCatalogText(const QString& a, const QString& b)
{
    return AnsiEqualsIgnoreCase(TrimAnsiBytes(EncodeAnsi(a)), TrimAnsiBytes(EncodeAnsi(b)));
}

float RatioOrNotComputed(double v)
{
    return SingleOf(v).value_or(-1.0f);
}

void StoreMinAccelTime(JobResultRec& res, std::optional<float> ta)
{
    res.MinAccelTime = ta && std::isfinite(*ta) ? *ta : -1.0f;
}
