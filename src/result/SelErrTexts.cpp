/*
 * Translates a drive kind and selection error code into the wording of the message box and of the
 * red lines on the result screen. Each drive has its own table, since the same code means
 * different things: 5 is the maximum torque on the inverter but Trms on the servo system.
 * SelErrMessageFor deals with the impossible selection first, because its text is put together
 * from a reason, and then searches the table of the drive. Code without a row gives no message at
 * all.
 */
#include "result/SelErrTexts.h"

#include "job/Constructions.h"

namespace {

// Constants at file level are set up when the program starts, so SelErrMessageFor must not be
// called from the initialisation of a global in another source file.
const QString CrLf = QStringLiteral("\r\n");
// The texts as the program has always shown them, blanks and spellings included.
const QString ConsultLines = QStringLiteral("It is not possible to correspond with the braking resistor\r\n");

// Each row holds the code, the text of the box, whether the box carries the warning icon, and the
// lines for the screen. The screen lines are broken by hand because the label that shows them has
// no word wrap; a longer text needs another entry, not a longer line. Codes 5 to 9 and 13 also
// have a case in InverterDisplay that shows the value concerned, so a renumbering must be made in
// both places.
std::vector<SelErrText> InverterRows()
{
    return {
        {1, QStringLiteral("The capacity of the motor is too large. "), true,
         {QStringLiteral("Because the capacity of the motor is too large, the selection result is"),
          QStringLiteral("not suitable. Please lower the capacity of the motor or select an "),
          QStringLiteral("automatic selection. ")}},
        {2, QStringLiteral("The capacity of the motor is too small. "), true,
         {QStringLiteral("Because the capacity of the motor is too small, the selection result is"),
          QStringLiteral("not suitable. Please raise the inverter output or select an automatic"),
          QStringLiteral("selection. ")}},
        {3, QStringLiteral("Inverter output\u3000is too large."), true,
         {QStringLiteral("Because the inverter output is too large, the selection result is not"),
          QStringLiteral("suitable. Please lower the capacity of the inverter or select an"),
          QStringLiteral("automatic selection.")}},
        {4, QStringLiteral("Inverter output\u3000is too small."), true,
         {QStringLiteral("Because the inverter output is too small, the selection result is not"),
          QStringLiteral("suitable. Please raise the inverter output or select an automatic"),
          QStringLiteral("selection.")}},
        {5, QStringLiteral("The maximum torque is too large."), true,
         {QStringLiteral("Because the maximum torque is too large, the selection result is not"),
          QStringLiteral("suitable. Please review the inverter output or select an automatic"),
          QStringLiteral("selection.")}},
        {6, QStringLiteral("The effective current is too large."), true,
         {QStringLiteral("Because the effective current is too large, the selection result is not"),
          QStringLiteral("suitable. Please review the machine specification and the speed profile"),
          QStringLiteral("and select it again. ")}},
        {7,
         ConsultLines + QStringLiteral("supplied by the standard because braking torque is large.\r\n"
                                       "Please consult the nearest office. "),
         false,
         {QStringLiteral("Because the braking torque was too large, it was not possible to select"),
          QStringLiteral(" it. Please change the machine specification or the drive pattern."),
          QStringLiteral("Or, please consult the nearest office. ")}},
        {8,
         ConsultLines + QStringLiteral("supplied by the standard because the duty cycle is large.\r\n"
                                       "Please consult the nearest office. "),
         true,
         {QStringLiteral("Because the duty cycle was too large, it was not possible to select it."),
          QStringLiteral("Please change the machine specification or the drive pattern."),
          QStringLiteral("Or, please consult the nearest office. ")}},
        {9,
         ConsultLines + QStringLiteral("supplied by the standard because the braking time is long.\r\n"
                                       "Please consult the nearest office. "),
         false,
         {QStringLiteral("Because the braking time was too long, it was not possible to select"),
          QStringLiteral("it. Please change the machine specification or the drive pattern."),
          QStringLiteral("Or, please consult the nearest office. ")}},
        {10, QStringLiteral("Shaft power is too large. "), true,
         {QStringLiteral("Because shaft power is too large, the selection result is not suitable."),
          QStringLiteral("Please review the machine specification and the speed profile and"),
          QStringLiteral("select it again. ")}},
        {11, QStringLiteral("Shaft power is too small. "), true,
         {QStringLiteral("Because shaft power is too small, the selection result is not suitable."),
          QStringLiteral("Please review the machine specification and the speed profile and"),
          QStringLiteral("select it again. ")}},
        {12, QStringLiteral("Please consult the nearest office."), true,
         {QStringLiteral("Please consult the nearest office.")}},
        {13, QStringLiteral("The time operated exceeding the rated torque of motor is too long. "), true,
         {QStringLiteral("Because the time operated exceeding the rated torque of motor is too"),
          QStringLiteral("long, the selection result is not suitable. Please review the machine"),
          QStringLiteral("specification and the speed profile and select it again.")}},
    };
}

// Laid out like the inverter rows but numbered independently. The box text of code 3 is only a
// beginning: SelErrMessageFor adds the series, capacity and speed to it.
std::vector<SelErrText> ServoRows()
{
    return {
        {1, QStringLiteral("JL is too large. "), true,
         {QStringLiteral("Because JL is too large, the selection result is not suitable."),
          QStringLiteral("Please reviewthe machine specification and the speed profile "),
          QStringLiteral("and select it again.")}},
        {2, QStringLiteral("TL is too large. "), true,
         {QStringLiteral("Because TL is too large, the selection result is not suitable."),
          QStringLiteral("Please review the machine specification and the speed profile"),
          QStringLiteral("and select it again.")}},
        {3, QStringLiteral("Revolving speed is too large."), true,
         {QStringLiteral("Because the revolving speed is too large, the selection result is not"),
          QStringLiteral("suitable. Please review the machine specification and the speed "),
          QStringLiteral("profile and select it again.")}},
        {4, QStringLiteral("The maximum torque is too large."), true,
         {QStringLiteral("Because the maximum torque is too large, the selection result is not"),
          QStringLiteral("suitable. Please review the machine specification and the speed profile"),
          QStringLiteral("and select it again. ")}},
        {5, QStringLiteral("Trms is too large."), true,
         {QStringLiteral("Because Trms is too large, the selection result is not suitable."),
          QStringLiteral("Please review the machine specification and the speed profile "),
          QStringLiteral("and select it again.")}},
        {6, QStringLiteral("The regenerative electric power is too large."), true,
         {QStringLiteral("Because the regenerative electric power is too large, the selection result"),
          QStringLiteral("is not suitable. Please review the machine specification and the speed"),
          QStringLiteral("profile and select it again.")}},
    };
}

} // namespace

const std::vector<SelErrText>& SelErrCode(int16_t driveKind)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers need no copy.
    static const std::vector<SelErrText> inverter = InverterRows();
    static const std::vector<SelErrText> servo = ServoRows();
    static const std::vector<SelErrText> none;
    // A drive kind that is neither of the two gets the empty table and so no message, whereas
    // MakeResultDisplay treats it as a servo system.
    return driveKind == DriveInverter ? inverter : driveKind == DriveServo ? servo : none;
}

QString NotPossibleSentence()
{
    return QStringLiteral("The selection is not possible with these values.");
}

// Gives nothing when the code has no row for this drive; the result screen then shows neither a
// box nor red lines. The overspeed texts are used for servo code 3 alone, and the reason only for
// an impossible selection.
std::optional<SelErrMessage> SelErrMessageFor(int16_t driveKind, int16_t selErr, const std::array<QString, 4>& overSpeed,
                                              const QString& reason)
{
    const QString title = QStringLiteral("Dravix");
    // The code is compared together with its drive, as the two drives have separate constants for
    // it.
    if ((driveKind == DriveInverter && selErr == InvSelErrNotPossible) ||
        (driveKind == DriveServo && selErr == SrvSelErrNotPossible)) {
        QString text = NotPossibleSentence();
        // An empty reason adds no line break, so the sentence does not end in a blank line.
        if (!reason.isEmpty())
            text += CrLf + reason;
        // The fields are filled by position. Box and screen get the same text here, while the
        // table rows word them differently.
        return SelErrMessage{text, plat::MsgIcon::Exclamation, title, text};
    }
    // A plain search in which the first match wins, so a code may stand only once in a table.
    for (const SelErrText& row : SelErrCode(driveKind)) {
        if (row.Code != selErr)
            continue;
        SelErrMessage m;
        m.BoxText = row.Message;
        // With the texts A, B, 7.5 and 3000 this adds three lines: "Servo driver : ASeries",
        // "Motor :BSeries" and "7.5kW:Max3000r/min". They go into the box only; the screen keeps
        // the lines of the row. The array must be filled in this order: driver series, motor
        // series, capacity, speed.
        if (driveKind == DriveServo && selErr == 3)
            m.BoxText += CrLf + QStringLiteral("Servo driver : ") + overSpeed[0] + QStringLiteral("Series") + CrLf +
                         QStringLiteral("Motor :") + overSpeed[1] + QStringLiteral("Series") + CrLf + overSpeed[2] +
                         QStringLiteral("kW:Max") + overSpeed[3] + QStringLiteral("r/min");
        // A plain box has neither icon nor a title of its own: it carries the program's name.
        m.Icon = row.Warning ? plat::MsgIcon::Exclamation : plat::MsgIcon::None;
        m.Title = title;
        // join puts breaks between the lines but none after the last, so the label gets no empty
        // line at its end.
        m.ScreenText = row.ScreenLines.join(CrLf);
        return m;
    }
    return std::nullopt;
}
