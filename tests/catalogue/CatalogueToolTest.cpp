// The catalogue tool: it rebuilds the program folder's files from the sources byte for byte,
// and refuses a source or a content that breaks a rule with a message naming the place.
#include <gtest/gtest.h>

#include "tool/CatalogueSource.h"
#include "writer/CatalogWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>
#include <string>

namespace {

// A file that can't be opened reads as empty, just like a file of no bytes. Callers that need to
// tell the two apart must check for it themselves.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Existing content is replaced. A short write counts as a failure too.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The value at path ("motors", "3", "rated", "ownAmp") replaced, or removed when no new value
// is given.
QJsonValue Edited(const QJsonValue& v, QStringList path, const std::optional<QJsonValue>& value)
{
    // The recursion ends here with the new value. A removal never gets this far, because the level
    // above handles it; the first call therefore needs a path of at least one key when no value is
    // given.
    if (path.isEmpty())
        return *value;
    const QString key = path.takeFirst();
    if (v.isArray()) {
        QJsonArray a = v.toArray();
        const int i = key.toInt();
        // Only the container can drop an element, so the removal happens while the last key is in
        // hand. For "blocks/7" the outer call takes "blocks", and the next one finds an array, an
        // empty path and i = 7.
        if (path.isEmpty() && !value)
            a.removeAt(i);
        else
            a[i] = Edited(a[i], path, value);
        return a;
    }
    // Whether a key is an index or a name depends on the value it meets: the "6" in "poles/6"
    // names a field, because poles is an object. A name that isn't there yet is added, which is
    // how the "colour" case gets its unknown field.
    QJsonObject o = v.toObject();
    if (path.isEmpty() && !value)
        o.remove(key);
    else
        o[key] = Edited(o[key], path, value);
    return o;
}

// A copy of the sample sources in a folder of its own, one source edited.
class BrokenSource : public ::testing::Test {
protected:
    // This can run more than once in a test: every source is written over its earlier copy, which
    // undoes any edit made since.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QDir src(SampleSourceDir());
        for (const QString& name : src.entryList({"*.json"}, QDir::Files))
            ASSERT_TRUE(WriteAll(dir_.filePath(name), ReadAll(src.filePath(name))));
    }

    // The path is split at '/', and the root of the source must be an object. The whole file is
    // written anew, so its layout may change while its values stay the same.
    void Edit(const QString& file, const QString& path, const std::optional<QJsonValue>& value)
    {
        const QJsonDocument doc = QJsonDocument::fromJson(ReadAll(dir_.filePath(file)));
        ASSERT_TRUE(doc.isObject()) << file.toStdString();
        const QJsonValue edited = Edited(doc.object(), path.split('/'), value);
        ASSERT_TRUE(WriteAll(dir_.filePath(file), QJsonDocument(edited.toObject()).toJson()));
    }

    // Gives the parser's message, or a marker text when the sources are accepted, so that a
    // comparison with an expected message fails and shows why.
    QString Refusal()
    {
        CatalogueContent content;
        QString error;
        if (ParseCatalogueSources(dir_.path(), &content, &error))
            return QStringLiteral("(accepted)");
        return error;
    }

    QTemporaryDir dir_;
};

} // namespace

TEST(CatalogueTool, RebuildsTheProgramFolderFilesFromTheSources)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess tool;
    tool.start(QStringLiteral(DRAVIX_CATALOGUE_TOOL), {SampleSourceDir(), out.path()});
    // Starting a process doesn't wait for it. The exit code and the error output are complete only
    // once it has finished.
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // The build wrote the same files beside the test program.
    const QString programDir = QCoreApplication::applicationDirPath();
    for (const QString& name : CatalogFileNames()) {
        const QByteArray rebuilt = ReadAll(QDir(out.path()).filePath(name));
        EXPECT_EQ(rebuilt, ReadAll(QDir(programDir).filePath(name))) << name.toStdString();
        // Two unreadable files would compare as equal, since both read as empty. A rebuilt file
        // must therefore have content, except this one, which is empty by design.
        if (name != QLatin1String(SrvSelSerFileName)) {
            EXPECT_FALSE(rebuilt.isEmpty()) << name.toStdString();
        }
    }
}

TEST(CatalogueTool, RefusesWithAMessageAndAnErrorStatus)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QProcess tool;
    // The source folder holds no files at all, so the tool stops at SerApply.json. Status 1 stands
    // for refused sources, status 2 for a wrong command line.
    tool.start(QStringLiteral(DRAVIX_CATALOGUE_TOOL), {empty.path(), empty.filePath("out")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(tool.readAllStandardError());
    EXPECT_TRUE(message.startsWith("dravix-catalogue: SerApply.json: the source file can't be read"))
        << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(empty.filePath("out/SerApply.ldd")));

    // The process object can be started again because its first run has finished. This time the
    // output folder is left out.
    tool.start(QStringLiteral(DRAVIX_CATALOGUE_TOOL), {empty.path()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 2); // usage
}

TEST_F(BrokenSource, MissingOrWrongFieldsAreNamedByTheirPlace)
{
    // One edit and the full message it must cause. A case without a value removes what the path
    // names.
    struct Case {
        const char* File;
        const char* Path;
        std::optional<QJsonValue> Value;
        const char* Message;
    };
    // Each case breaks a single rule. The place in the message can be shorter than the edited
    // path: removing item 7 of 8 leaves a list that is too short, so the message names the list
    // and not the item.
    const Case cases[] = {
        {"SrvMtSr.json", "motors/3/rated/ownAmp", std::nullopt,
         "SrvMtSr.json: motors[3].rated.ownAmp: missing field"},
        {"SrvMtSr.json", "motors/2/series", QJsonValue("tnl"),
         "SrvMtSr.json: motors[2].series: the series is spelt \"TNL\" elsewhere; the letter case must match"},
        {"SerApply.json", "inverterSeries/1/torqueRatio", QJsonValue("1.5"),
         "SerApply.json: inverterSeries[1].torqueRatio: expected a number, found a text"},
        {"SerApply.json", "servoSeries/0/constructions/0", QJsonValue("Conveyor"),
         "SerApply.json: servoSeries[0].constructions[0]: unknown construction \"Conveyor\""},
        {"SerApply.json", "inverterSeries/2/name",
         QJsonValue("A series name much longer than the fifty bytes of its field"),
         "SerApply.json: inverterSeries[2].name: \"A series name much longer than the fifty bytes of its field\" is 59 bytes, longer than its field of 50 bytes"},
        {"MoInpRes.json", "screens/0/items/7", std::nullopt,
         "MoInpRes.json: screens[0].items: the screen has 8 items, found 7"},
        {"MoInpRes.json", "screens/0/items/2/default", QJsonValue(-5),
         "MoInpRes.json: screens[0].items[2].default: the default lies outside min .. max"},
        {"MoInpRes.json", "screens/0/items/2/colour", QJsonValue("red"),
         "MoInpRes.json: screens[0].items[2].colour: unknown field"},
        {"SelSer.json", "groups/0/rows/3/models/4", std::nullopt,
         "SelSer.json: groups[0].rows[3].models: expected 5 models, one per column, found 4"},
        {"SelSer.json", "groups/1/supply", QJsonValue("3-phase 230 V"),
         "SelSer.json: groups[1].supply: unknown supply \"3-phase 230 V\""},
        {"CtrlWay.json", "methods/1/series/0", QJsonValue("Nobody"),
         "CtrlWay.json: methods[1].series[0]: \"Nobody\" is no inverter series of SerApply.json"},
        {"MotSer.json", "series/0/motors/0/poles/6", QJsonValue("x"),
         "MotSer.json: series[0].motors[0].poles.6: a pole count without a motor is written \"-\""},
        {"MotSer.json", "series/1/supply", QJsonValue("single-phase 200 V"),
         "MotSer.json: series[1].supply: a motor's supply is \"3-phase 200 V\" or \"3-phase 400 V\""},
        {"OtherCap.json", "capacities/0/kW", std::nullopt,
         "OtherCap.json: capacities[0].kW: missing field"},
        {"ResTorqu.json", "records/4/entry", QJsonValue("Turbo"),
         "ResTorqu.json: records[4].entry: \"Turbo\" is no entry of the series (\"\" stands for every entry)"},
        {"DrvPtrn.json", "blocks/0/cells/0/required", QJsonValue(1),
         "DrvPtrn.json: blocks[0].cells[0].required: expected a truth value (true or false), found a number"},
        {"DrvPtrn.json", "blocks/7", std::nullopt,
         "DrvPtrn.json: blocks: expected 8 blocks, one per series, found 7"},
        {"DrvPtrn.json", "blocks/0/mode", QJsonValue(3),
         "DrvPtrn.json: blocks[0].mode: expected a whole number from 0 to 2"},
    };
    for (const Case& c : cases) {
        // The framework calls this once per test and not once per case. Without the call here, the
        // edits of earlier cases would pile up, and a case could get the message of another one.
        SetUp(); // a fresh copy of every source
        Edit(c.File, c.Path, c.Value);
        // The whole message is compared, so a change of wording in the parser has to be made in
        // the table as well.
        EXPECT_EQ(Refusal().toStdString(), std::string(c.Message)) << c.File << " " << c.Path;
    }
}

TEST_F(BrokenSource, AmplifierIdentifiersMustMatchLetterCaseIncluded)
{
    // Find a pair that names an amplifier with an entry and change its case.
    const QJsonDocument doc = QJsonDocument::fromJson(ReadAll(dir_.filePath("SrvMtSr.json")));
    const QJsonArray motors = doc.object().value("motors").toArray();
    int motor = -1;
    QString id;
    for (int i = 0; i < motors.size() && motor < 0; ++i) {
        const QJsonArray amps = motors[i].toObject().value("amplifiers").toArray();
        // Each amplifier entry is itself an array with the identifier first. The list is tested
        // for being empty before its first element is read, and only the first amplifier of each
        // motor is looked at.
        if (!amps.isEmpty() && amps[0].toArray()[0].toString().contains('(')) {
            motor = i;
            id = amps[0].toArray()[0].toString();
        }
    }
    // If the sample no longer held such an identifier, the edit below would have no motor to work
    // on, so the test stops here.
    ASSERT_GE(motor, 0);
    Edit("SrvMtSr.json", QStringLiteral("motors/%1/amplifiers/0/0").arg(motor), QJsonValue(id.toLower()));
    const QString refusal = Refusal();
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("SrvMtSr.json: motors[%1].amplifiers[0][0]: \"%2\" is no amplifier identifier")
                                       .arg(motor).arg(id.toLower())))
        << refusal.toStdString();
}

TEST_F(BrokenSource, SyntaxErrorsGiveTheLine)
{
    ASSERT_TRUE(WriteAll(dir_.filePath("CtrlWay.json"), "{\n  \"methods\": [\n    {\"name\": \"V/f\",]\n}\n"));
    const QString refusal = Refusal();
    EXPECT_TRUE(refusal.startsWith("CtrlWay.json: line 3, column")) << refusal.toStdString();
}

// The writer's own rules, which no source can get past.
TEST(CatalogWriter, RefusesContentThatBreaksTheFileRules)
{
    QByteArray bytes;
    QString err;

    // Five series in all: the series records would begin inside the header.
    SerApplyContent c;
    // 4 inverter and 1 servo series make 5. Every list is sized to its count, so that the total is
    // what gets refused and not a list.
    c.Header.InvSerCount = 4;
    c.Header.SrvSerCount = 1;
    c.Header.InvSerName.resize(4);
    c.Header.SrvSerName.resize(1);
    c.InvMachine.resize(4);
    c.SrvMachine.resize(1);
    c.ServoBox.resize(1);
    c.CapStep.resize(4);
    c.TorqueRatio.resize(4);
    EXPECT_FALSE(WriteSerApply(c, &bytes, &err));
    EXPECT_TRUE(err.contains("the file needs eight series or more in all, it has 5")) << err.toStdString();
    // A refused write leaves no bytes behind.
    EXPECT_TRUE(bytes.isEmpty());

    // With eight series the file is sound.
    c.Header.SrvSerCount = 4;
    // Only the servo side grows, to 4 + 4 = 8 series, and its lists must grow with it. The checks
    // below go on from this content.
    c.Header.SrvSerName.resize(4);
    c.SrvMachine.resize(4);
    c.ServoBox.resize(4);
    ASSERT_TRUE(WriteSerApply(c, &bytes, &err)) << err.toStdString();

    // The entries of a series stand together, and each series has one.
    c.Header.InvEntryCount = 5;
    c.Header.InvEntryName.resize(5);
    // Position is the entry and value its series. Entry 2 goes back to series 0 after entry 1 has
    // moved on to series 1.
    c.Header.InvEntrySer = {0, 1, 0, 2, 3};
    EXPECT_FALSE(WriteSerApply(c, &bytes, &err));
    EXPECT_TRUE(err.contains("inverter entry 2: the entries of series 0 do not stand next to each other"))
        << err.toStdString();
    // The entries are grouped now, but none of them belongs to series 3, the last of the four.
    c.Header.InvEntrySer = {0, 0, 1, 1, 2};
    EXPECT_FALSE(WriteSerApply(c, &bytes, &err));
    EXPECT_TRUE(err.contains("inverter series 3 has no entry")) << err.toStdString();
    // Series numbers run from 0 to 3. Series 3 has no entry here either, yet the number out of
    // range is what gets reported.
    c.Header.InvEntrySer = {0, 0, 1, 2, 4};
    EXPECT_FALSE(WriteSerApply(c, &bytes, &err));
    EXPECT_TRUE(err.contains("series number 4 is not one of the 4 inverter series")) << err.toStdString();

    // A count that does not match its list.
    c.Header.InvEntrySer = {0, 0, 1, 2, 3};
    c.CapStep.resize(3);
    EXPECT_FALSE(WriteSerApply(c, &bytes, &err));
    EXPECT_TRUE(err.contains("CapStepRec list holds 3, the count says 4")) << err.toStdString();

    // SelSer.ldd: the row counts hold the capacities and rows; every row has K models.
    SelSerContent s;
    s.EntryColumns = 2;
    s.Header.GroupRows = {1, 0, 0, 0};
    // One row and one capacity agree with the row counts, which leaves the row's single model
    // against two columns as the fault.
    s.Header.GroupCap = {0.4f};
    s.Rows.resize(1);
    s.Rows[0].ModelName.resize(1);
    EXPECT_FALSE(WriteSelSer(s, &bytes, &err));
    EXPECT_TRUE(err.contains("SelSer.ldd row 0: 1 models, the entry count is 2")) << err.toStdString();
    // The row still has too few models, but the message is now about the capacities: the counts
    // are checked before the rows.
    s.Header.GroupRows = {2, 0, 0, 0};
    EXPECT_FALSE(WriteSelSer(s, &bytes, &err));
    EXPECT_TRUE(err.contains("GroupCap holds 1, the count says 2")) << err.toStdString();

    // The counts that one file's record numbers take from another.
    SelSerContent selSer;
    // These values agree with the header built above: 5 columns for 5 inverter entries, 4 inverter
    // series, and 8 blocks for 4 + 4 series. The capacity list that is still one short plays no
    // part in this check.
    selSer.EntryColumns = 5;
    CtrlWayContent ctrlWay;
    ctrlWay.InvSeriesCount = 4;
    DrvPtrnContent drvPtrn;
    drvPtrn.Blocks.resize(8);
    EXPECT_TRUE(CheckCatalogueCounts(c, selSer, ctrlWay, drvPtrn, &err)) << err.toStdString();
    selSer.EntryColumns = 4;
    EXPECT_FALSE(CheckCatalogueCounts(c, selSer, ctrlWay, drvPtrn, &err));
    EXPECT_TRUE(err.contains("SelSer.ldd: 4 entry columns")) << err.toStdString();
    // The columns are put right first, so that 7 blocks for 8 series is the only mismatch.
    selSer.EntryColumns = 5;
    drvPtrn.Blocks.resize(7);
    EXPECT_FALSE(CheckCatalogueCounts(c, selSer, ctrlWay, drvPtrn, &err));
    EXPECT_TRUE(err.contains("DrvPtrn.ldd: 7 blocks")) << err.toStdString();

    // Texts that do not fit their field, or that the code page can't hold.
    FixedText<8> symbol;
    EXPECT_FALSE(AssignField(&symbol, "ABCDEFGHI", "MoInpRes.ldd record 3 SymbolText", &err));
    EXPECT_EQ(err, "MoInpRes.ldd record 3 SymbolText: \"ABCDEFGHI\" is 9 bytes, longer than its field of 8 bytes");
    // A refused text leaves the field as it was, here never assigned.
    EXPECT_TRUE(symbol.IsNeverAssigned());
    // A single character would not be too long for the field; it is refused because the code page
    // has no place for it.
    EXPECT_FALSE(AssignField(&symbol, QString::fromUtf8("\xE2\x82\xAC"), "x", &err)); // €
    EXPECT_TRUE(err.contains("can't store")) << err.toStdString();
}
