// What the customer data screen writes into the report page before it shows it: the customer
// and person blocks, the selection day, the title, the captions and texts of the selected
// products, and the failure or advice text. Plain logic: the screen copies the result into the
// page's labels and fits them.
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

struct JobState;

// The boxes of the customer data screen that the report shows.
struct ReportFillSource {
    std::array<QString, 7> Customer; // TxtCtmr(0)-(6): company, 3 department lines, name, phone, FAX
    std::array<QString, 8> Person;   // TxtCslr(0)-(7): the same and the selection number
    QDate Day;                       // the date picker
};

struct ReportFill {
    // LblFdat(0)-(16): the captions, and the width in twips each label is fitted to after its
    // caption was set (0: the caption was left empty and the label is not fitted).
    std::array<QString, 17> Fdat;
    std::array<int, 17> FdatFit{};
    QString Title;                   // LblTitle
    QString Heading;                 // LblSub(0)
    std::array<QString, 4> Model;    // LblModel(0)-(3)
    std::array<QString, 4> Result;   // LblResult(0)-(3)
    // TxtErr: nullopt leaves the box as it is.
    std::optional<bool> ErrVisible;
    std::optional<QString> ErrText;
};

ReportFill FillReportTexts(const ReportFillSource& source, const JobState& job);

// The selection day as the report shows it: full month name of the user's language, day and
// year ("December , 05 , 2026").
QString ReportDayText(const QDate& day);

// The failure or advice text of the report for the drive and code; a null text when the code
// writes none. Code 0 of the inverter is the advice given when the capacities differ.
QString ReportErrorText(int driveKind, int selErr);
