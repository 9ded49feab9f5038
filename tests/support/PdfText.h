// The text of a printed PDF as pdftotext reads it. The tool comes with poppler-utils, which
// the set-up installs; a missing tool fails the test.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// pdftotext's output with these options (for example "-layout", or "-f" 2 "-l" 2 for page 2);
// empty when the tool fails (a page that is not there).
inline QString PdfToText(const QString& pdf, QStringList options = {})
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is not installed";
    if (tool.isEmpty())
        return QString();
    options << pdf << QStringLiteral("-");
    QProcess p;
    p.start(tool, options);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page.
inline QString PdfPageText(const QString& pdf, int page, QStringList options = {})
{
    return PdfToText(pdf, QStringList{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page)} + options);
}

// The whole text, laid out as on the page.
inline QString PdfText(const QString& pdf) { return PdfToText(pdf, {QStringLiteral("-layout")}); }
