#include "common/TextProcs.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"
#include "platform/MsgBox.h"

namespace {

QString CutAtZero(const QString& text)
{
    const qsizetype z = text.indexOf(QChar(0));
    return z < 0 ? text : text.left(z);
}

// Only blanks are trimmed, never tabs or other white space.
QString TrimLeftBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString TrimRightBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace

QString TrimFixedText(const QString& text) { return TrimText(CutAtZero(text)); }

QString RTrimFixedText(const QString& text) { return TrimRightBlanks(CutAtZero(text)); }

QString TrimText(const QString& text) { return TrimRightBlanks(TrimLeftBlanks(text)); }

QString CutLastChar(const QString& text) { return text.isEmpty() ? text : text.left(text.size() - 1); }

bool CheckDataFile(const QString& path)
{
    if (QFileInfo(path).isFile())
        return true;
    plat::MsgBox(path + QStringLiteral("\r\nThe file is not found. "), plat::MsgIcon::Exclamation, plat::MsgButtons::Ok,
                 QStringLiteral("File error"));
    return false;
}

int16_t FindUniqueText(const QString& text, const QString& part)
{
    if (part.isEmpty())
        return 0;
    const qsizetype p = text.indexOf(part, 0, Qt::CaseInsensitive);
    if (p < 0)
        return 0;
    if (text.indexOf(part, p + 1, Qt::CaseInsensitive) >= 0)
        return -1;
    return static_cast<int16_t>(p + 1);
}

QString GetFileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}
