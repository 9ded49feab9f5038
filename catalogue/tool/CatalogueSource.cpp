/*
 * Turns a folder of JSON sources into the catalogue's .ldd files. Parsing walks each document
 * through nodes that pair a value with its place, and a fault is thrown as an exception that
 * ParseCatalogueSources turns into false and a message. SerApply.json has to be parsed first,
 * because it fills the series index against which six later sources check their series names or
 * their order. The content is gathered in a local object and handed over once everything has
 * parsed; the writing step then checks the counts across files and encodes and writes one file
 * after the other.
 */
#include "tool/CatalogueSource.h"

#include "pictures/ConstructionPictures.h"
#include "job/Constructions.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <initializer_list>

namespace {

// ---- Reading the JSON sources ------------------------------------------------------------
//
// The parser stops at the first fault: a SourceError carries the message to the caller.

struct SourceError {
    QString Message;
};

// Never returns, which lets functions such as Construction and Drive end in a call to it with no
// return value after it.
[[noreturn]] void Fail(const QString& place, const QString& what)
{
    throw SourceError{place + QStringLiteral(": ") + what};
}

// A value of a source with its place, "SerApply.json: inverterSeries[2].name".
struct Node {
    QJsonValue Value;
    QString Place;
};

// Supplies the words after "found" in FailType's message. The default branch takes an undefined
// value, which is what Qt gives for a value that isn't there.
QString TypeName(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a truth value");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    default: return QStringLiteral("nothing");
    }
}

[[noreturn]] void FailType(const Node& n, const char* expected)
{
    Fail(n.Place, QStringLiteral("expected %1, found %2").arg(QLatin1String(expected), TypeName(n.Value)));
}

QJsonObject Obj(const Node& n)
{
    if (!n.Value.isObject())
        FailType(n, "an object");
    return n.Value.toObject();
}

// The object's keys must all be among the allowed ones: a misspelt field is a fault, not a
// field left out silently.
void Keys(const Node& n, std::initializer_list<const char*> allowed)
{
    // Obj refuses a node that is no object, with its type in the message. Only unknown names are
    // caught here; a missing one is left to At.
    const QJsonObject o = Obj(n);
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool known = false;
        for (const char* a : allowed)
            if (it.key() == QLatin1String(a))
                known = true;
        if (!known)
            Fail(n.Place + QLatin1Char('.') + it.key(), QStringLiteral("unknown field"));
    }
}

// Descends one level and extends the place, so a fault deep in a file names its whole path. A key
// that holds null counts as present and is refused afterwards by the typed reader.
Node At(const Node& n, const char* key)
{
    const QJsonObject o = Obj(n);
    const QString place = n.Place + QLatin1Char('.') + QLatin1String(key);
    if (!o.contains(QLatin1String(key)))
        Fail(place, QStringLiteral("missing field"));
    return Node{o.value(QLatin1String(key)), place};
}

// The elements get their index, counted from 0, in their place: the third series of a list reads
// "inverterSeries[2]".
std::vector<Node> List(const Node& n)
{
    if (!n.Value.isArray())
        FailType(n, "a list");
    std::vector<Node> out;
    const QJsonArray a = n.Value.toArray();
    for (qsizetype i = 0; i < a.size(); ++i)
        out.push_back(Node{a.at(i), n.Place + QStringLiteral("[%1]").arg(i)});
    return out;
}

double Num(const Node& n)
{
    if (!n.Value.isDouble())
        FailType(n, "a number");
    return n.Value.toDouble();
}

float Single(const Node& n)
{
    // The range is tested on the double, before the cast, because converting a value beyond the
    // float range is undefined behaviour in C++. A value such as 0.1 passes and is rounded to
    // single precision.
    const double v = Num(n);
    if (!std::isfinite(v) || std::fabs(v) > double(FLT_MAX))
        Fail(n.Place, QStringLiteral("the number is beyond the single-precision range"));
    return float(v);
}

int Int(const Node& n, int lo, int hi)
{
    // JSON has one number type only, so 3.0 passes as the whole number 3, while 3.5 is refused.
    // Both bounds are inclusive, and testing them on the double keeps the cast to int in range.
    const double v = Num(n);
    if (v != std::floor(v) || v < lo || v > hi)
        Fail(n.Place, QStringLiteral("expected a whole number from %1 to %2").arg(lo).arg(hi));
    return int(v);
}

bool Bool(const Node& n)
{
    if (!n.Value.isBool())
        FailType(n, "a truth value (true or false)");
    return n.Value.toBool();
}

QString Str(const Node& n)
{
    if (!n.Value.isString())
        FailType(n, "a text");
    return n.Value.toString();
}

// Bridges the two ways of reporting: AssignField answers with a bool and a text, the parsers rely
// on an exception. AssignField receives the place along with the text, so its message is thrown as
// it stands and not passed through Fail, which would prefix a place of its own.
template <int N>
void Text(FixedText<N>* field, const Node& n)
{
    QString error;
    if (!AssignField(field, Str(n), n.Place, &error))
        throw SourceError{error};
}

template <int N>
void Text(FixedText<N>* field, const QString& text, const QString& place)
{
    QString error;
    if (!AssignField(field, text, place, &error))
        throw SourceError{error};
}

// Reads and parses one file. The bare file name, without the folder, starts the place of every
// fault found in it, and the colon added at the end is what Top builds on.
Node LoadSource(const QString& dir, const QString& name)
{
    QFile f(QDir(dir).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        Fail(name, QStringLiteral("the source file can't be read (%1)").arg(f.errorString()));
    const QByteArray bytes = f.readAll();
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &pe);
    if (pe.error != QJsonParseError::NoError) {
        int line = 1;
        int column = 1;
        for (int i = 0; i < pe.offset && i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        Fail(name, QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(pe.errorString()));
    }
    if (!doc.isObject())
        Fail(name, QStringLiteral("expected an object at the top"));
    return Node{doc.object(), name + QLatin1Char(':')};
}

// The top-level place reads "SerApply.json:" followed by the field: "SerApply.json: x.y".
Node Top(const Node& root, const char* key)
{
    // At does the check for a missing field, but it would join the names as
    // "SerApply.json:.inverterSeries", so the place is built anew with a blank in between.
    Node n = At(root, key);
    n.Place = root.Place + QLatin1Char(' ') + QLatin1String(key);
    return n;
}

// ---- Shared vocabulary of the sources ----------------------------------------------------

// The sources name a construction as the table of constructions does.
int Construction(const Node& n)
{
    // The result is the index in ConstructionTable, which serves as the construction number for
    // the machine flags and the screen records further on. The comparison is exact, letter case
    // included.
    const QString s = Str(n);
    for (int t = 0; t < ConstructionCount; ++t)
        if (s == ConstructionTable[t].Name)
            return t;
    Fail(n.Place, QStringLiteral("unknown construction \"%1\"").arg(s));
}

int Drive(const Node& n)
{
    const QString s = Str(n);
    if (s == QLatin1String("inverter"))
        return DriveInverter;
    if (s == QLatin1String("servo"))
        return DriveServo;
    Fail(n.Place, QStringLiteral("the drive is \"inverter\" or \"servo\", not \"%1\"").arg(s));
}

// Supply groups of SelSer.ldd.
const char* const SupplyGroups[4] = {"3-phase 200 V", "3-phase 400 V", "single-phase 200 V",
                                     "single-phase 100 V"};

int SupplyGroup(const Node& n)
{
    // The position in SupplyGroups is the group number, so the order of that table must hold:
    // MotorSupply takes the first two as the motor supplies, BrakeSupply translates the number by
    // position, and ParseSelSer stores its rows by it.
    const QString s = Str(n);
    for (int g = 0; g < 4; ++g)
        if (s == QLatin1String(SupplyGroups[g]))
            return g;
    Fail(n.Place, QStringLiteral("unknown supply \"%1\"").arg(s));
}

// The motor supplies of MotSer.ldd and OtherCap.ldd: 0 = 3-phase 200 V, 1 = 3-phase 400 V.
int MotorSupply(const Node& n)
{
    // Groups 0 and 1 have the same numbers here as in SelSer.ldd, so no translation is needed,
    // only the refusal of the two single-phase groups.
    const int g = SupplyGroup(n);
    if (g > 1)
        Fail(n.Place, QStringLiteral("a motor's supply is \"3-phase 200 V\" or \"3-phase 400 V\""));
    return g;
}

// ResTorqu.ldd numbers its supplies on its own: 0 = 3-phase 200 V, 1 = 400 V, 2 = 100 V,
// 3 = single-phase 200 V.
int16_t BrakeSupply(int group)
{
    // Indexed by the group number of SupplyGroups, which must be 0 to 3. The last two change
    // places: "single-phase 200 V" is group 2 and gets code 3, "single-phase 100 V" is group 3 and
    // gets code 2.
    static const int16_t code[4] = {0, 1, 3, 2};
    return code[group];
}

struct SeriesInfo {
    QString Name;
    QStringList Entries; // as written; "" = the series itself
};

// What the later files need to know of SerApply.json.
struct SeriesIndex {
    // A position in this list is the series number that InvEntrySer stores and that indexes
    // SeriesFlag in CtrlWay.ldd, so the order of SerApply.json has to be kept.
    std::vector<SeriesInfo> Inverter;
    std::vector<SeriesInfo> Servo;

    // Compares exactly, blanks and letter case included, and gives -1 when nothing matches.
    // ParseSeriesList refuses a name given twice, so the first hit is the only one.
    int InverterSeries(const QString& name) const
    {
        for (size_t s = 0; s < Inverter.size(); ++s)
            if (Inverter[s].Name == name)
                return int(s);
        return -1;
    }
    // The inverter entries in file order, as "series" or "series(entry)".
    QStringList InverterColumns() const { return Columns(Inverter); }
    // The amplifier identifiers of the servo entries, as the motor catalogue writes them.
    QStringList AmplifierIds() const { return Columns(Servo); }

private:
    static QStringList Columns(const std::vector<SeriesInfo>& list)
    {
        // Gives one item per entry, not per series: a series "A" with the entries "x" and "y"
        // yields A(x) and A(y), and a series "B" with the single entry "" yields plain B.
        // ParseSelSer and ParseSrvMtSr compare their texts with these exactly, so a change of this
        // form changes what the sources must say.
        QStringList out;
        for (const SeriesInfo& s : list)
            for (const QString& e : s.Entries)
                out << (e.trimmed().isEmpty() ? s.Name.trimmed()
                                              : s.Name.trimmed() + QLatin1Char('(') + e.trimmed() + QLatin1Char(')'));
        return out;
    }
};

// ---- SerApply.json -----------------------------------------------------------------------

void ParseSeriesList(const Node& list, bool inverter, SerApplyContent* c, SeriesIndex* index)
{
    // Serves both lists; the flag picks the allowed fields and the target vectors. Each series
    // adds one element to its name list, its machine records and its other per-series records in
    // the same pass, so one series number reaches all of them.
    SeriesHeaderRec& h = c->Header;
    const std::vector<Node> series = List(list);
    QSet<QString> names;
    for (size_t s = 0; s < series.size(); ++s) {
        const Node& n = series[s];
        if (inverter)
            Keys(n, {"name", "entries", "constructions", "stepUp1", "stepDown1", "stepDown2", "torqueRatio"});
        else
            Keys(n, {"name", "entries", "constructions", "capacityBox", "resistorBox"});
        SeriesInfo info;
        const Node nameNode = At(n, "name");
        info.Name = Str(nameNode);
        if (info.Name.trimmed().isEmpty())
            Fail(nameNode.Place, QStringLiteral("a series needs a name"));
        // Names are compared without outer blanks and letter case, which is stricter than the
        // exact lookups of the index: two series can't differ by letter case alone.
        if (names.contains(info.Name.trimmed().toLower()))
            Fail(nameNode.Place, QStringLiteral("the series \"%1\" is named twice").arg(info.Name));
        names.insert(info.Name.trimmed().toLower());
        FixedText<50> name;
        Text(&name, nameNode);
        (inverter ? h.InvSerName : h.SrvSerName).push_back(name);

        const std::vector<Node> entries = List(At(n, "entries"));
        if (entries.empty())
            Fail(At(n, "entries").Place, QStringLiteral("a series needs one entry at least (\"\" for the series itself)"));
        QSet<QString> entryNames;
        // The entries of all series run on in one flat list, and the list of series numbers beside
        // it tells whose each one is. With two entries in series 0 and one in series 1, those
        // numbers are 0, 0, 1. Both lists must therefore grow together.
        for (const Node& e : entries) {
            const QString text = Str(e);
            if (entryNames.contains(text.trimmed().toLower()))
                Fail(e.Place, QStringLiteral("the entry \"%1\" is named twice").arg(text));
            // An empty entry becomes the bare series name in the columns and identifiers, so it is
            // accepted only as the sole entry of its series.
            if (entries.size() > 1 && text.trimmed().isEmpty())
                Fail(e.Place, QStringLiteral("a series with several entries names each of them"));
            entryNames.insert(text.trimmed().toLower());
            FixedText<50> entry;
            Text(&entry, e);
            (inverter ? h.InvEntryName : h.SrvEntryName).push_back(entry);
            (inverter ? h.InvEntrySer : h.SrvEntrySer).push_back(int16_t(s));
            info.Entries << text;
        }

        SeriesMachineRec m;
        for (const Node& t : List(At(n, "constructions"))) {
            const int k = Construction(t);
            // The flag doubles as the note of what has been listed already, so no separate set is
            // kept. A construction not listed keeps the value of a new record.
            if (m.MachineFlag[k] == 1)
                Fail(t.Place, QStringLiteral("the construction is listed twice"));
            m.MachineFlag[k] = 1;
        }
        if (inverter) {
            c->InvMachine.push_back(m);
            CapStepRec step;
            step.StepUp1 = Bool(At(n, "stepUp1")) ? 1 : 0;
            step.StepDown1 = Bool(At(n, "stepDown1")) ? 1 : 0;
            step.StepDown2 = Bool(At(n, "stepDown2")) ? 1 : 0;
            c->CapStep.push_back(step);
            TorqueRatioRec ratio;
            ratio.TorqueRatio = Single(At(n, "torqueRatio"));
            c->TorqueRatio.push_back(ratio);
            index->Inverter.push_back(info);
        } else {
            c->SrvMachine.push_back(m);
            ServoBoxRec box;
            box.CapBoxFlag = Bool(At(n, "capacityBox")) ? 1 : 0;
            box.ResBoxFlag = Bool(At(n, "resistorBox")) ? 1 : 0;
            c->ServoBox.push_back(box);
            index->Servo.push_back(info);
        }
    }
}

void ParseSerApply(const Node& root, SerApplyContent* c, SeriesIndex* index)
{
    Keys(root, {"inverterSeries", "servoSeries"});
    ParseSeriesList(Top(root, "inverterSeries"), true, c, index);
    ParseSeriesList(Top(root, "servoSeries"), false, c, index);
    SeriesHeaderRec& h = c->Header;
    // The two series counts are tested at their full size, before they are narrowed to int16_t
    // below.
    if (h.InvSerName.size() > 1059 || h.SrvSerName.size() > 59)
        Fail(root.Place, QStringLiteral("too many series"));
    h.InvSerCount = int16_t(h.InvSerName.size());
    h.SrvSerCount = int16_t(h.SrvSerName.size());
    h.InvEntryCount = int16_t(h.InvEntryName.size());
    h.SrvEntryCount = int16_t(h.SrvEntryName.size());
}

// ---- SelSer.json -------------------------------------------------------------------------

void ParseSelSer(const Node& root, const SeriesIndex& index, SelSerContent* c)
{
    Keys(root, {"columns", "groups"});
    // A row holds one model per inverter entry, matched by position alone, so the column names
    // have to equal the index's list in number, order and spelling. When entries are added or
    // moved in SerApply.json, the columns and every row here must follow, or parsing stops.
    const QStringList expected = index.InverterColumns();
    const Node columns = Top(root, "columns");
    const std::vector<Node> cols = List(columns);
    QStringList given;
    for (const Node& n : cols)
        given << Str(n);
    if (given != expected)
        Fail(columns.Place, QStringLiteral("the columns must be the inverter entries of SerApply.json in their order: %1")
                                .arg(expected.join(QStringLiteral(", "))));
    const int k = int(expected.size());
    c->EntryColumns = k;

    // Rows are gathered per supply group and flattened only at the end, so the groups may stand in
    // the source in any order while the output keeps the order of SupplyGroups.
    std::vector<std::vector<InvModelRec>> rows(4);
    std::vector<std::vector<float>> caps(4);
    std::vector<bool> seen(4, false);
    for (const Node& g : List(Top(root, "groups"))) {
        Keys(g, {"supply", "rows"});
        const Node supply = At(g, "supply");
        const int group = SupplyGroup(supply);
        if (seen[group])
            Fail(supply.Place, QStringLiteral("the supply group is given twice"));
        seen[group] = true;
        for (const Node& r : List(At(g, "rows"))) {
            Keys(r, {"kW", "models"});
            const float cap = Single(At(r, "kW"));
            if (!(cap > 0))
                Fail(At(r, "kW").Place, QStringLiteral("a capacity is above 0"));
            // The values are compared after rounding to float, so two capacities that differ only
            // beyond single precision count as the same one.
            for (float other : caps[group])
                if (other == cap)
                    Fail(At(r, "kW").Place, QStringLiteral("the capacity stands twice in the group"));
            const Node modelsNode = At(r, "models");
            const std::vector<Node> models = List(modelsNode);
            if (int(models.size()) != k)
                Fail(modelsNode.Place, QStringLiteral("expected %1 models, one per column, found %2").arg(k).arg(models.size()));
            InvModelRec rec;
            // The head is made for k models, and the test above has shown that the loop below
            // appends exactly that many.
            rec.ArrayHead = MakeArrayHead(k);
            for (const Node& m : models) {
                FixedText<50> model;
                Text(&model, m);
                rec.ModelName.push_back(model);
            }
            caps[group].push_back(cap);
            rows[group].push_back(rec);
        }
    }
    // GroupRows tells where each group ends in the flat lists. With 3, 2, 0 and 1 rows, group 1
    // takes the positions 3 and 4 and group 3 the position 5. A group missing from the source
    // simply gets 0 rows. GroupCap and Rows are filled side by side, so a position means the same
    // row in both.
    for (int g = 0; g < 4; ++g) {
        c->Header.GroupRows[g] = int16_t(rows[g].size());
        for (size_t j = 0; j < rows[g].size(); ++j) {
            c->Header.GroupCap.push_back(caps[g][j]);
            c->Rows.push_back(rows[g][j]);
        }
    }
}

// ---- CtrlWay.json ------------------------------------------------------------------------

void ParseCtrlWay(const Node& root, const SeriesIndex& index, CtrlWayContent* c)
{
    Keys(root, {"methods"});
    const int ni = int(index.Inverter.size());
    c->InvSeriesCount = ni;
    for (const Node& m : List(Top(root, "methods"))) {
        Keys(m, {"name", "series"});
        FixedText<50> name;
        Text(&name, At(m, "name"));
        c->Header.MethodName.push_back(name);
        CtrlWayRec rec;
        rec.ArrayHead = MakeArrayHead(ni);
        // One flag per inverter series in the order of the index, 0 until the series is named.
        // With four series and a method that names the second and the fourth, the flags are 0, 1,
        // 0, 1. Naming a series twice sets the same flag again.
        rec.SeriesFlag.assign(size_t(ni), 0);
        for (const Node& s : List(At(m, "series"))) {
            const int series = index.InverterSeries(Str(s));
            if (series < 0)
                Fail(s.Place, QStringLiteral("\"%1\" is no inverter series of SerApply.json").arg(Str(s)));
            rec.SeriesFlag[size_t(series)] = 1;
        }
        c->Methods.push_back(rec);
    }
    c->Header.MethodCount = int16_t(c->Methods.size());
}

// ---- MoInpRes.json -----------------------------------------------------------------------

void ParseInputItem(const Node& n, InputItemRec* rec)
{
    Keys(n, {"name", "unit", "min", "max", "default", "decimals", "point", "required", "symbol", "row"});
    Text(&rec->ItemName, At(n, "name"));
    Text(&rec->UnitText, At(n, "unit"));
    rec->MinValue = Single(At(n, "min"));
    rec->MaxValue = Single(At(n, "max"));
    rec->DefaultValue = Single(At(n, "default"));
    rec->Decimals = int16_t(Int(At(n, "decimals"), 0, 7));
    rec->PointAllowed = Bool(At(n, "point")) ? 1 : 0;
    rec->Required = Bool(At(n, "required")) ? 1 : 0;
    Text(&rec->SymbolText, At(n, "symbol"));
    rec->TableRow = int16_t(Int(At(n, "row"), 1, 14));
    // The limits are compared as stored, in single precision. They are inclusive: min may equal
    // max, and a default equal to either passes.
    if (rec->MinValue > rec->MaxValue)
        Fail(n.Place, QStringLiteral("min is above max"));
    if (rec->DefaultValue < rec->MinValue || rec->DefaultValue > rec->MaxValue)
        Fail(At(n, "default").Place, QStringLiteral("the default lies outside min .. max"));
}

// Screens may come in any order, because a record's position follows from its drive, construction
// and item number. The records are therefore gathered with their numbers first, and the output
// list is sized once the highest number is known.
void ParseMoInpRes(const Node& root, InputItemsContent* c)
{
    Keys(root, {"screens"});
    bool done[2][ConstructionCount] = {};
    int highest = 0;
    std::vector<std::pair<int, InputItemRec>> placed;
    for (const Node& s : List(Top(root, "screens"))) {
        Keys(s, {"drive", "construction", "items", "materials"});
        const int drive = Drive(At(s, "drive"));
        const int type = Construction(At(s, "construction"));
        // The construction table decides how many items and materials a screen has, and whether
        // the drive has a screen for the construction at all. The source must match these counts
        // exactly, since the record numbers below are built on them.
        ScreenCounts counts;
        if (!MachineScreenCounts(drive, type, &counts))
            Fail(s.Place, QStringLiteral("the %1 has no machine screen for \"%2\"")
                              .arg(drive == DriveInverter ? QStringLiteral("inverter") : QStringLiteral("servo system"),
                                   ConstructionName(type)));
        if (done[DriveColumn(drive)][type])
            Fail(s.Place, QStringLiteral("the screen is given twice"));
        done[DriveColumn(drive)][type] = true;
        const Node itemsNode = At(s, "items");
        const Node materialsNode = At(s, "materials");
        const std::vector<Node> items = List(itemsNode);
        const std::vector<Node> materials = List(materialsNode);
        if (int(items.size()) != counts.Items)
            Fail(itemsNode.Place, QStringLiteral("the screen has %1 items, found %2").arg(counts.Items).arg(items.size()));
        if (int(materials.size()) != counts.Materials)
            Fail(materialsNode.Place,
                 QStringLiteral("the screen has %1 materials, found %2").arg(counts.Materials).arg(materials.size()));
        // Items and materials share the rows of one screen, so one set covers both. It is made
        // anew for each screen, and the same row may be used on another one.
        QSet<int> rows;
        auto place = [&](const Node& n, int k) {
            InputItemRec rec;
            ParseInputItem(n, &rec);
            if (rows.contains(rec.TableRow))
                Fail(At(n, "row").Place, QStringLiteral("the row is used twice on the screen"));
            rows.insert(rec.TableRow);
            const int r = InputItemRecNo(int16_t(drive), int16_t(type), int16_t(k));
            placed.emplace_back(r, rec);
            highest = std::max(highest, r);
        };
        for (size_t k = 0; k < items.size(); ++k)
            place(items[k], int(k));
        // Materials are numbered on from the items: on a screen with 5 items the first material
        // gets number 5, the second 6.
        for (size_t j = 0; j < materials.size(); ++j)
            place(materials[j], counts.Items + int(j));
    }
    // The loop above refuses screens that are not wanted or come twice; this pass looks the other
    // way round and finds a screen that the construction table asks for and the source lacks.
    for (int drive : {DriveInverter, DriveServo})
        for (int type = 0; type < ConstructionCount; ++type) {
            ScreenCounts counts;
            if (MachineScreenCounts(drive, type, &counts) && !done[DriveColumn(drive)][type])
                Fail(root.Place + QStringLiteral(" screens"),
                     QStringLiteral("the %1 screen of \"%2\" is missing")
                         .arg(drive == DriveInverter ? QStringLiteral("inverter") : QStringLiteral("servo"),
                              ConstructionName(type)));
        }
    // Record numbers count from 1, hence the r - 1 below and a size equal to the highest number.
    // Numbers that no screen uses stay as default records, so the later ones keep their positions.
    c->Records.assign(size_t(highest), InputItemRec{});
    for (const auto& [r, rec] : placed)
        c->Records[size_t(r - 1)] = rec;
}

// ---- MotSer.json, OtherCap.json ----------------------------------------------------------

void ParseMotSer(const Node& root, const SeriesIndex& index, std::vector<MotorSeriesRec>* out)
{
    Keys(root, {"series"});
    static const char* const poleKeys[4] = {"2", "4", "6", "8"};
    for (const Node& s : List(Top(root, "series"))) {
        Keys(s, {"name", "supply", "inverters", "motors"});
        // The output has one record per motor, not per series: base carries the supply, the name
        // and the inverters, and each motor starts from a copy of it. A series with an empty motor
        // list therefore leaves no record.
        MotorSeriesRec base;
        base.Supply = int16_t(MotorSupply(At(s, "supply")));
        const Node nameNode = At(s, "name");
        if (Str(nameNode).trimmed().isEmpty())
            Fail(nameNode.Place, QStringLiteral("a motor series needs a name"));
        Text(&base.MotorSer, nameNode);
        const Node invNode = At(s, "inverters");
        const std::vector<Node> inverters = List(invNode);
        if (inverters.size() > base.InvSer.size())
            Fail(invNode.Place, QStringLiteral("at most %1 inverter series").arg(base.InvSer.size()));
        // The names are checked against the index and stored from the front; places beyond the
        // given ones keep the value of a new record.
        for (size_t i = 0; i < inverters.size(); ++i) {
            if (index.InverterSeries(Str(inverters[i])) < 0)
                Fail(inverters[i].Place, QStringLiteral("\"%1\" is no inverter series of SerApply.json").arg(Str(inverters[i])));
            Text(&base.InvSer[i], inverters[i]);
        }
        for (const Node& m : List(At(s, "motors"))) {
            Keys(m, {"kW", "poles"});
            MotorSeriesRec rec = base;
            rec.Capacity = Single(At(m, "kW"));
            if (!(rec.Capacity > 0))
                Fail(At(m, "kW").Place, QStringLiteral("a capacity is above 0"));
            const Node poles = At(m, "poles");
            Keys(poles, {"2", "4", "6", "8"});
            for (int p = 0; p < 4; ++p) {
                // Each of the four pole counts must be present, since At refuses a missing key. A
                // "-" is itself stored as the model name, and the inertia and torque fields then
                // keep the values of a new record.
                const Node e = At(poles, poleKeys[p]);
                PoleDataRec& d = rec.PoleData[size_t(p)];
                if (e.Value.isString()) {
                    if (Str(e) != QLatin1String("-"))
                        Fail(e.Place, QStringLiteral("a pole count without a motor is written \"-\""));
                    Text(&d.ModelName, e);
                    continue;
                }
                Keys(e, {"model", "J", "T50", "T60"});
                Text(&d.ModelName, At(e, "model"));
                d.MotorJ = Single(At(e, "J"));
                d.TorqueAt50 = Single(At(e, "T50"));
                d.TorqueAt60 = Single(At(e, "T60"));
            }
            out->push_back(rec);
        }
    }
}

void ParseOtherCap(const Node& root, std::vector<OtherCapRec>* out)
{
    Keys(root, {"capacities"});
    for (const Node& c : List(Top(root, "capacities"))) {
        Keys(c, {"kW", "supplies"});
        OtherCapRec rec;
        rec.Capacity = Single(At(c, "kW"));
        // An empty list is accepted and leaves the flags as a new record has them. A supply given
        // twice sets the same flag again.
        for (const Node& s : List(At(c, "supplies")))
            rec.SupplyFlag[size_t(MotorSupply(s))] = 1;
        out->push_back(rec);
    }
}

// ---- SrvMtSr.json ------------------------------------------------------------------------

void ThreeColumns(const Node& n, float* smaller, float* own, float* larger)
{
    // The order smaller, own, larger is what ParseSrvMtSr relies on when it passes d[1] to d[3]
    // and then d[4] to d[6].
    Keys(n, {"smallerAmp", "ownAmp", "largerAmp"});
    *smaller = Single(At(n, "smallerAmp"));
    *own = Single(At(n, "ownAmp"));
    *larger = Single(At(n, "largerAmp"));
}

void ParseSrvMtSr(const Node& root, const SeriesIndex& index, std::vector<ServoMotorRec>* out)
{
    Keys(root, {"motors"});
    // Built once for the whole file, since each amplifier of each motor is looked up in it.
    const QStringList ids = index.AmplifierIds();
    // The speed profile screen finds the chosen motor series by its exact spelling, so one
    // series is spelt one way throughout.
    QHash<QString, QString> spelling;
    for (const Node& m : List(Top(root, "motors"))) {
        Keys(m, {"series", "model", "kW", "rated", "max", "maxSpeed", "J", "resistance", "current",
                 "capacitance", "absorbedPower", "resistor", "regenWithResistor", "regenWithoutResistor",
                 "regenMethod", "amplifiers"});
        ServoMotorRec rec;
        const Node series = At(m, "series");
        const QString seriesName = Str(series).trimmed();
        if (seriesName.isEmpty())
            Fail(series.Place, QStringLiteral("a servo motor needs its series"));
        // The first spelling met is kept under the lower-case name. A series not seen yet falls
        // back to its own name and so passes. After "Abc" has been read, "ABC" finds "Abc" and is
        // refused.
        const QString seen = spelling.value(seriesName.toLower(), seriesName);
        if (seen != seriesName)
            Fail(series.Place, QStringLiteral("the series is spelt \"%1\" elsewhere; the letter case must match").arg(seen));
        spelling.insert(seriesName.toLower(), seriesName);
        Text(&rec.MotorSer, series);
        Text(&rec.ModelName, At(m, "model"));
        // The position in this array is the meaning of the value, so the numbers below must not be
        // shifted. Positions 7 and 13 are not read from the source and keep what a new record
        // holds.
        auto& d = rec.MotorData;
        d[0] = Single(At(m, "kW"));
        ThreeColumns(At(m, "rated"), &d[1], &d[2], &d[3]);
        ThreeColumns(At(m, "max"), &d[4], &d[5], &d[6]);
        d[8] = Single(At(m, "maxSpeed"));
        d[9] = Single(At(m, "J"));
        d[10] = Single(At(m, "resistance"));
        d[11] = Single(At(m, "current"));
        d[12] = Single(At(m, "capacitance"));
        d[14] = Single(At(m, "absorbedPower"));
        Text(&rec.ResModel, At(m, "resistor"));
        rec.RegenLimit[0] = Single(At(m, "regenWithResistor"));
        rec.RegenLimit[1] = Single(At(m, "regenWithoutResistor"));
        rec.RegenMethod = int16_t(Int(At(m, "regenMethod"), -32768, 32767));
        const Node ampNode = At(m, "amplifiers");
        const std::vector<Node> amps = List(ampNode);
        // The limit counts pairs, while AmpList holds single texts: each amplifier takes two
        // neighbouring places, the identifier and then the model. The pair with k = 3 goes to
        // places 6 and 7.
        if (int(amps.size()) > AmpPairCount)
            Fail(ampNode.Place, QStringLiteral("at most %1 amplifiers").arg(AmpPairCount));
        for (size_t k = 0; k < amps.size(); ++k) {
            const std::vector<Node> pair = List(amps[k]);
            if (pair.size() != 2)
                Fail(amps[k].Place, QStringLiteral("expected [identifier, amplifier model]"));
            // The speed profile screen compares the identifier with the drive series exactly,
            // letter case included: only the identifiers of SerApply.json are accepted.
            const QString id = Str(pair[0]);
            if (!ids.contains(id))
                Fail(pair[0].Place, QStringLiteral("\"%1\" is no amplifier identifier of SerApply.json (%2)")
                                        .arg(id, ids.join(QStringLiteral(", "))));
            Text(&rec.AmpList[2 * k], pair[0]);
            Text(&rec.AmpList[2 * k + 1], pair[1]);
        }
        out->push_back(rec);
    }
}

// ---- ResTorqu.json -----------------------------------------------------------------------

void ParseBrakeOption(const Node& n, BrakeOptionRec* o)
{
    // Only the places 0, 2 and 4 of Limit are filled. ParseResTorqu sets Limit[0] to -1
    // beforehand, and the torque of an option given in the source replaces that mark.
    Keys(n, {"unit", "unitQty", "resistor", "resistorQty", "torque", "time", "duty"});
    Text(&o->UnitModel, At(n, "unit"));
    o->UnitQty = int16_t(Int(At(n, "unitQty"), 0, 32767));
    Text(&o->ResModel, At(n, "resistor"));
    o->ResQty = int16_t(Int(At(n, "resistorQty"), 0, 32767));
    o->Limit[0] = Single(At(n, "torque"));
    o->Limit[2] = Single(At(n, "time"));
    o->Limit[4] = Single(At(n, "duty"));
}

void ParseResTorqu(const Node& root, const SeriesIndex& index, std::vector<BrakeTorqueRec>* out)
{
    Keys(root, {"records"});
    for (const Node& r : List(Top(root, "records"))) {
        Keys(r, {"supply", "series", "entry", "kW", "torque50", "torque60", "time", "duty", "options"});
        BrakeTorqueRec rec;
        rec.SupplyCode = BrakeSupply(SupplyGroup(At(r, "supply")));
        const Node seriesNode = At(r, "series");
        // The series number is kept because the entry is checked against the entries of this one
        // series further down.
        const int s = index.InverterSeries(Str(seriesNode));
        if (s < 0)
            Fail(seriesNode.Place, QStringLiteral("\"%1\" is no inverter series of SerApply.json").arg(Str(seriesNode)));
        Text(&rec.InvSer, seriesNode);
        const Node entryNode = At(r, "entry");
        const QString entry = Str(entryNode);
        // An entry has to be spelt exactly as in SerApply.json and is looked up only within the
        // record's own series, so an entry of another series is refused. The test for an empty
        // text comes first and lets it pass.
        if (!entry.trimmed().isEmpty() && !index.Inverter[size_t(s)].Entries.contains(entry))
            Fail(entryNode.Place, QStringLiteral("\"%1\" is no entry of the series (\"\" stands for every entry)").arg(entry));
        Text(&rec.EntryName, entryNode);
        rec.Capacity = Single(At(r, "kW"));
        // Unlike a braking option, the record itself has two torque limits, for 50 and 60, in the
        // places 0 and 1. Time and duty share the places 2 and 4 with the options' layout.
        rec.Limit[0] = Single(At(r, "torque50"));
        rec.Limit[1] = Single(At(r, "torque60"));
        rec.Limit[2] = Single(At(r, "time"));
        rec.Limit[4] = Single(At(r, "duty"));
        const Node optNode = At(r, "options");
        const std::vector<Node> options = List(optNode);
        if (options.size() > 2)
            Fail(optNode.Place, QStringLiteral("at most two braking options"));
        // An option not given is absent: its braking torque limit is -1.
        for (BrakeOptionRec& o : rec.BrakeOpt)
            o.Limit[0] = -1;
        // Options fill the places from the front: with one option given, the second place keeps
        // its -1 and counts as absent.
        for (size_t k = 0; k < options.size(); ++k)
            ParseBrakeOption(options[k], &rec.BrakeOpt[k]);
        out->push_back(rec);
    }
}

// ---- DrvPtrn.json ------------------------------------------------------------------------

void ParseDrvPtrn(const Node& root, const SeriesIndex& index, DrvPtrnContent* c)
{
    Keys(root, {"blocks"});
    // One block per series: the inverter series in order, then the servo series.
    std::vector<std::pair<int, QString>> expected;
    for (const SeriesInfo& s : index.Inverter)
        expected.emplace_back(DriveInverter, s.Name);
    for (const SeriesInfo& s : index.Servo)
        expected.emplace_back(DriveServo, s.Name);
    const Node blocksNode = Top(root, "blocks");
    const std::vector<Node> blocks = List(blocksNode);
    for (size_t b = 0; b < blocks.size(); ++b) {
        const Node& n = blocks[b];
        Keys(n, {"drive", "series", "mode", "cells"});
        const int drive = Drive(At(n, "drive"));
        const QString series = Str(At(n, "series"));
        // The position decides which series a block belongs to; the drive and the name in the
        // source only confirm it. With 3 inverter and 2 servo series, the block with b = 3 must
        // name the first servo series. The test of b against the size comes first, so that
        // expected[b] is never read past its end.
        if (b >= expected.size() || expected[b].first != drive || expected[b].second != series)
            Fail(n.Place, b < expected.size()
                              ? QStringLiteral("block %1 belongs to the %2 series \"%3\"")
                                    .arg(b).arg(expected[b].first == DriveInverter ? QStringLiteral("inverter") : QStringLiteral("servo"),
                                                expected[b].second)
                              : QStringLiteral("more blocks than series"));
        const Node modeNode = At(n, "mode");
        const int mode = Int(modeNode, 0, 2);
        const Node cellsNode = At(n, "cells");
        const std::vector<Node> cells = List(cellsNode);
        // A block has a fixed number of cells, and the exact match is what keeps block[k] in range
        // in the loop below.
        if (int(cells.size()) != DrvPtrnBlockSize)
            Fail(cellsNode.Place, QStringLiteral("a block has %1 cells, found %2").arg(DrvPtrnBlockSize).arg(cells.size()));
        DrvPtrnBlock block;
        for (size_t k = 0; k < cells.size(); ++k) {
            const Node& e = cells[k];
            Keys(e, {"name", "min", "max", "unit", "default", "required"});
            DrvPtrnRec& rec = block[k];
            Text(&rec.CellName, At(e, "name"));
            rec.MinValue = Single(At(e, "min"));
            rec.MaxValue = Single(At(e, "max"));
            Text(&rec.UnitText, At(e, "unit"));
            rec.DefaultValue = Single(At(e, "default"));
            rec.Required = Bool(At(e, "required")) ? 1 : 0;
            if (rec.MinValue > rec.MaxValue)
                Fail(e.Place, QStringLiteral("min is above max"));
            // -1 is held exactly by a float, so the comparison is reliable. A default of -1 passes
            // even where min is 0, while -2 with the same min is refused.
            if (rec.DefaultValue != -1.0f && (rec.DefaultValue < rec.MinValue || rec.DefaultValue > rec.MaxValue))
                Fail(At(e, "default").Place, QStringLiteral("the default lies outside min .. max (-1 marks a cell not used)"));
        }
        // The constraint mode stands in the block's first record as text; mode 0 is empty.
        block[0].ModeText = mode == 0 ? QByteArray() : QByteArray::number(mode);
        c->Blocks.push_back(block);
    }
    // Surplus blocks have already stopped the loop above, so what is left to catch here is a
    // source that ends before the last series.
    if (blocks.size() != expected.size())
        Fail(blocksNode.Place, QStringLiteral("expected %1 blocks, one per series, found %2").arg(expected.size()).arg(blocks.size()));
}

} // namespace

bool MachineScreenCounts(int driveKind, int machineType, ScreenCounts* out)
{
    // On false *out stays untouched, so a caller may read the counts only after true.
    // ParseMoInpRes uses that answer both to refuse a screen and to find a missing one.
    if (!AllowsDrive(machineType, driveKind))
        return false;
    const ConstructionRow& row = ConstructionTable[machineType];
    out->Items = row.ItemCount[DriveColumn(driveKind)];
    out->Materials = row.MaterialCount[DriveColumn(driveKind)];
    return true;
}

QString ConstructionName(int machineType)
{
    // A number outside the constructions gives an empty string in place of a read past the table.
    if (!IsConstruction(machineType))
        return {};
    return ConstructionTable[machineType].Name;
}

bool ParseCatalogueSources(const QString& sourceDir, CatalogueContent* out, QString* error)
{
    try {
        // Filling a local object keeps *out as it was when a source or a picture fails; it is
        // replaced in one move after the last picture.
        CatalogueContent c;
        SeriesIndex index;
        // The index filled here is read by the later parsers and not changed again, so among those
        // the order matters only for which fault is reported first.
        ParseSerApply(LoadSource(sourceDir, QStringLiteral("SerApply.json")), &c.SerApply, &index);
        ParseSelSer(LoadSource(sourceDir, QStringLiteral("SelSer.json")), index, &c.SelSer);
        ParseCtrlWay(LoadSource(sourceDir, QStringLiteral("CtrlWay.json")), index, &c.CtrlWay);
        ParseMoInpRes(LoadSource(sourceDir, QStringLiteral("MoInpRes.json")), &c.MoInpRes);
        ParseMotSer(LoadSource(sourceDir, QStringLiteral("MotSer.json")), index, &c.MotSer);
        ParseOtherCap(LoadSource(sourceDir, QStringLiteral("OtherCap.json")), &c.OtherCap);
        ParseSrvMtSr(LoadSource(sourceDir, QStringLiteral("SrvMtSr.json")), index, &c.SrvMtSr);
        ParseResTorqu(LoadSource(sourceDir, QStringLiteral("ResTorqu.json")), index, &c.ResTorqu);
        ParseDrvPtrn(LoadSource(sourceDir, QStringLiteral("DrvPtrn.json")), index, &c.DrvPtrn);
        for (int n = 0; n < PictureCount; ++n) {
            // The first argument counts sets of twelve from 1, the second the picture within the
            // set from 0: n = 13 asks for (2, 1). The pictures come from a function and not from a
            // JSON source, so a fault is placed at Img.ldd.
            const QByteArray png = ConstructionPicturePng(n / 12 + 1, n % 12);
            if (png.isEmpty())
                Fail(QStringLiteral("Img.ldd"), QStringLiteral("picture %1 could not be drawn").arg(n));
            c.Img.Pictures.push_back(png);
        }
        *out = std::move(c);
        return true;
    } catch (const SourceError& e) {
        // Only a SourceError becomes a result; another exception, such as std::bad_alloc, passes
        // on to the caller. The pointer may be null when the caller wants no message.
        if (error)
            *error = e.Message;
        return false;
    }
}

bool WriteCatalogueFiles(const CatalogueContent& c, const QString& outDir, QString* error)
{
    QString err;
    // The counts are checked across the files before the folder is made, so a mismatch leaves the
    // disk as it was.
    if (!CheckCatalogueCounts(c.SerApply, c.SelSer, c.CtrlWay, c.DrvPtrn, &err)) {
        if (error)
            *error = QStringLiteral("catalogue sources: ") + err;
        return false;
    }
    // mkpath makes missing parent folders as well and also succeeds when the folder is already
    // there.
    if (!QDir().mkpath(outDir)) {
        if (error)
            *error = QStringLiteral("%1: the folder can't be made").arg(outDir);
        return false;
    }
    // A refusal of the writer names the .ldd file and its record; the source it came from
    // is put in front.
    struct File {
        const char* Name;
        const char* Source;
        std::function<bool(QByteArray*, QString*)> Write;
    };
    // The lambdas hold c by reference, which is enough because the table does not outlive this
    // call. They give writers with different content types one signature, so the loop below can
    // treat all files alike. The writer of SrvSelSerFileName takes no content, hence its empty
    // source.
    const File files[] = {
        {MoInpResFileName, "MoInpRes.json", [&](QByteArray* b, QString* e) { return WriteMoInpRes(c.MoInpRes, b, e); }},
        {SerApplyFileName, "SerApply.json", [&](QByteArray* b, QString* e) { return WriteSerApply(c.SerApply, b, e); }},
        {SelSerFileName, "SelSer.json", [&](QByteArray* b, QString* e) { return WriteSelSer(c.SelSer, b, e); }},
        {SrvSelSerFileName, "", [&](QByteArray* b, QString* e) { return WriteSrvSelSer(b, e); }},
        {CtrlWayFileName, "CtrlWay.json", [&](QByteArray* b, QString* e) { return WriteCtrlWay(c.CtrlWay, b, e); }},
        {MotSerFileName, "MotSer.json", [&](QByteArray* b, QString* e) { return WriteMotSer(c.MotSer, b, e); }},
        {DrvPtrnFileName, "DrvPtrn.json", [&](QByteArray* b, QString* e) { return WriteDrvPtrn(c.DrvPtrn, b, e); }},
        {SrvMtSrFileName, "SrvMtSr.json", [&](QByteArray* b, QString* e) { return WriteSrvMtSr(c.SrvMtSr, b, e); }},
        {ResTorquFileName, "ResTorqu.json", [&](QByteArray* b, QString* e) { return WriteResTorqu(c.ResTorqu, b, e); }},
        {OtherCapFileName, "OtherCap.json", [&](QByteArray* b, QString* e) { return WriteOtherCap(c.OtherCap, b, e); }},
        {ImgFileName, "the construction pictures", [&](QByteArray* b, QString* e) { return WriteImg(c.Img, b, e); }},
    };
    // Each file is encoded in full before it is written, so a record that is refused never leaves
    // half a file. Files written earlier in the loop stay on the disk, and after false the folder
    // can hold new files beside older ones.
    for (const File& f : files) {
        QByteArray bytes;
        if (!f.Write(&bytes, &err)) {
            // *f.Source looks at the first character of the source name: an empty name gives the
            // writer's message without a prefix.
            if (error)
                *error = *f.Source ? QLatin1String(f.Source) + QStringLiteral(": ") + err : err;
            return false;
        }
        if (!WriteFileBytes(QDir(outDir).filePath(QLatin1String(f.Name)), bytes, &err)) {
            if (error)
                *error = err;
            return false;
        }
    }
    return true;
}

bool BuildCatalogue(const QString& sourceDir, const QString& outDir, QString* error)
{
    CatalogueContent content;
    // The && keeps the writer from running on content that failed to parse, so a fault in a source
    // leaves the output folder untouched.
    return ParseCatalogueSources(sourceDir, &content, error) && WriteCatalogueFiles(content, outDir, error);
}

QString SampleSourceDir()
{
    // The folder is fixed when the program is compiled. The macro has to expand to a string
    // literal, because QStringLiteral takes nothing else.
    return QStringLiteral(DRAVIX_CATALOGUE_SOURCES);
}
