// dravix-fuzz-seeds OUTPUT_DIR
//
// Writes the seed corpus of every fuzz target into OUTPUT_DIR/<target>/: the sample
// catalogue's files as the catalogue writer makes them (and short versions of the large
// ones, which the fuzzer mutates faster), a picture library of the sample's pictures made
// small, job files saved by the program's own job file writer for every machine screen of
// both drives, customer files kept by the customer file's procedures, stored texts for
// the code page decoder, and settings stores holding the recent-file list.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>

#include "ScreenlessJobHost.h"
#include "job/JobFile.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Settings.h"
#include "report/CustomerFile.h"
#include "sizing/InverterSelection.h"
#include "tool/CatalogueSource.h"

namespace {

QString g_out;

[[noreturn]] void Die(const QString& what)
{
    std::fprintf(stderr, "dravix-fuzz-seeds: %s\n", what.toLocal8Bit().constData());
    std::exit(1);
}

void Seed(const QString& target, const QString& name, const QByteArray& bytes)
{
    const QString dir = g_out + QLatin1Char('/') + target;
    if (!QDir().mkpath(dir))
        Die(QStringLiteral("cannot create ") + dir);
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Die(QStringLiteral("cannot write ") + file.fileName());
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Die(QStringLiteral("cannot read ") + path);
    return file.readAll();
}

template <typename Rec, typename Writer>
void ShortSeed(const QString& target, const std::vector<Rec>& all, size_t count, Writer write)
{
    std::vector<Rec> part(all.begin(), all.begin() + qsizetype(std::min(count, all.size())));
    QByteArray bytes;
    QString error;
    if (!write(part, &bytes, &error))
        Die(error);
    Seed(target, QStringLiteral("short.ldd"), bytes);
}

// The sample's pictures at a few pixels each: the same formats, a library small enough to
// mutate quickly.
void SmallPictureSeed(const ImgContent& img)
{
    ImgContent small;
    for (const QByteArray& picture : img.Pictures) {
        QImage image;
        if (picture.isEmpty() || !image.loadFromData(picture)) {
            small.Pictures.push_back(picture);
            continue;
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.scaled(12, 8).save(&buffer, "PNG");
        small.Pictures.push_back(bytes);
    }
    QByteArray bytes;
    QString error;
    if (!WriteImg(small, &bytes, &error))
        Die(error);
    Seed(QStringLiteral("img"), QStringLiteral("small.ldd"), bytes);
}

class SeedBoxes : public CustomerDataSource {
public:
    QString CustomerText(int i) const override { return i == 0 ? QStringLiteral("Sample Works") : QString(); }
    QString OtherText() const override { return QStringLiteral("line 3"); }
    QString PersonText(int j) const override { return j == 7 ? QStringLiteral("S-0001") : QString(); }
    bool AllInputSelected() const override { return true; }
    QDate SelectionDate() const override { return QDate(2026, 12, 31); }
};

// A job of every machine screen of both drives, with the screen's default values and the
// first series of the drive, saved through the job file writer.
void JobSeeds(const CatalogueContent& content, const QString& scratch)
{
    plat::SetSettingsRoot(scratch);
    plat::ScriptedAnswerer answers;
    plat::ScriptedDialogs dialogs;
    ScreenlessJobHost host;
    SeedBoxes boxes;
    for (int16_t drive = 1; drive <= 2; ++drive) {
        for (int16_t type = 0; type < 12; ++type) {
            ScreenCounts counts;
            if (!MachineScreenCounts(drive, type, &counts))
                continue;
            Job() = JobState{};
            JobInputRec& in = Job().Input;
            in.MachineType = type;
            in.DriveKind = drive;
            in.SiUnits = true;
            in.ItemCount = int16_t(counts.Items);
            in.MaterialCount = int16_t(counts.Materials);
            for (int k = 0; k < counts.Items && k < int(in.MachineData.size()); ++k) {
                const int r = InputItemRecNo(drive, type, int16_t(k));
                if (r >= 1 && r <= int(content.MoInpRes.Records.size()))
                    in.MachineData[size_t(k)] = content.MoInpRes.Records[size_t(r - 1)].DefaultValue;
            }
            in.SupplyVoltage = 2;
            in.SupplyPhases = 2;
            const auto& series = drive == 1 ? content.SerApply.Header.InvSerName : content.SerApply.Header.SrvSerName;
            if (!series.empty())
                in.DriveSeries.AssignBytes(series.front().TrimmedBytes());
            in.MotorPoles = 4;
            in.DrvPtrnVal[0] = 1.0f;
            in.DrvPtrnVal[1] = 2.0f;
            Job().InputDoneFlags = DoneAll;
            const QString path = QStringLiteral("%1/job-%2-%3.kvr").arg(scratch).arg(drive).arg(type);
            dialogs.Queue(plat::DialogAnswer::FilePath(path));
            if (!WriteJobFile(host, boxes))
                Die(QStringLiteral("the job file writer refused ") + path);
            for (const char* target : {"jobfile", "jobrun"})
                Seed(QString::fromLatin1(target), QFileInfo(path).fileName(), ReadAll(path));
        }
    }
    plat::SetSettingsRoot(QString());
}

// Customer files kept by the customer file's own procedures: a new one, and one with a few
// customers and persons in charge registered and one of each deleted.
void CustomerSeeds(const QString& scratch)
{
    plat::ScriptedAnswerer answers;
    const QString path = scratch + QStringLiteral("/cust.dat");
    CustomerFile file(path);
    if (!file.Open())
        Die(QStringLiteral("the customer file cannot be made"));
    Seed(QStringLiteral("custdat"), QStringLiteral("new.dat"), ReadAll(path));
    const char* const names[][2] = {{"Sample Works", "Ito"}, {"Harbour Mills", "Okada"}, {"Line Co.", "Mori"}};
    for (const auto& n : names) {
        CustomerRec rec;
        rec.CustomerData[0].Assign(QString::fromLatin1(n[0]));
        rec.CustomerData[4].Assign(QString::fromLatin1(n[1]));
        rec.CustomerInfo.Assign(QStringLiteral("Dept. 2"));
        if (file.Register(CustomerKind::Customer, rec).Number == 0 || file.Register(CustomerKind::Person, rec).Number == 0)
            Die(QStringLiteral("the customer file refused a register"));
    }
    if (file.Delete(CustomerKind::Customer, 1) == 0 || file.Delete(CustomerKind::Person, 2) == 0)
        Die(QStringLiteral("the customer file refused a delete"));
    Seed(QStringLiteral("custdat"), QStringLiteral("kept.dat"), ReadAll(path));
}

// Settings stores with the recent-file list as the program keeps it: one entry, four after a
// fifth file and one opened again, with paths the ini format must quote, beside another section.
void RecentSeeds()
{
    plat::ScopedSettingsRoot root;
    NoRecentMenu menu;
    const QString store = root.Folder() + QStringLiteral("/tarnix.ini");
    AddRecentFile(&menu, QStringLiteral("/home/u/jobs/first.kvr"));
    Seed(QStringLiteral("recent"), QStringLiteral("one.ini"), ReadAll(store));
    for (const char* p : {"/jobs/a,b.kvr", "/jobs/with space/c.kvr", "/jobs/;d\\e \"f\".kvr", "/jobs/@Variant(g).kvr"})
        AddRecentFile(&menu, QString::fromLatin1(p));
    AddRecentFile(&menu, QStringLiteral("/jobs/日本.kvr"));
    AddRecentFile(&menu, QStringLiteral("/JOBS/WITH SPACE/C.KVR"));
    plat::SaveSetting(plat::SettingsApplication, QStringLiteral("About"), QStringLiteral("WebSite"),
                      QStringLiteral("https://example.invalid/"));
    Seed(QStringLiteral("recent"), QStringLiteral("four.ini"), ReadAll(store));
}

// Texts as the records store them: the program's own unit and symbol texts, the standard
// motor name and every item name of the sample.
void TextSeeds(const CatalogueContent& content)
{
    const QStringList texts = {QStringLiteral("N·m"), QStringLiteral("kg·m²"), QStringLiteral("m/s²"),
                               QStringLiteral("μ η ρ °"), StandardMotorName(),
                               QStringLiteral("10") + QChar(0xFF3E) + QStringLiteral("-3")};
    int n = 0;
    for (const QString& t : texts)
        Seed(QStringLiteral("codepage"), QStringLiteral("text-%1").arg(n++), EncodeAnsi(t));
    QByteArray names;
    for (const InputItemRec& rec : content.MoInpRes.Records)
        names += rec.ItemName.Bytes() + rec.UnitText.Bytes();
    Seed(QStringLiteral("codepage"), QStringLiteral("items"), names);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: dravix-fuzz-seeds OUTPUT_DIR\n", stderr);
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir(g_out).removeRecursively();

    QString error;
    CatalogueContent content;
    if (!ParseCatalogueSources(SampleSourceDir(), &content, &error))
        Die(error);
    QTemporaryDir scratch;
    if (!scratch.isValid() || !WriteCatalogueFiles(content, scratch.path(), &error))
        Die(error);

    // Each catalogue file seeds the target that reads it.
    const std::map<QString, QString> targets = {
        {QStringLiteral("CtrlWay.ldd"), QStringLiteral("ctrlway")},
        {QStringLiteral("DrvPtrn.ldd"), QStringLiteral("drvptrn")},
        {QStringLiteral("MoInpRes.ldd"), QStringLiteral("moinpres")},
        {QStringLiteral("MotSer.ldd"), QStringLiteral("motser")},
        {QStringLiteral("OtherCap.ldd"), QStringLiteral("othercap")},
        {QStringLiteral("SrvMtSr.ldd"), QStringLiteral("srvmtsr")},
        {QStringLiteral("ResTorqu.ldd"), QStringLiteral("restorqu")},
        {QStringLiteral("SerApply.ldd"), QStringLiteral("serapply")},
        {QStringLiteral("SelSer.ldd"), QStringLiteral("selser")},
        {QStringLiteral("Img.ldd"), QStringLiteral("img")},
    };
    for (const auto& [file, target] : targets)
        Seed(target, QStringLiteral("sample.ldd"), ReadAll(scratch.path() + QLatin1Char('/') + file));

    ShortSeed(QStringLiteral("motser"), content.MotSer, 3, WriteMotSer);
    ShortSeed(QStringLiteral("srvmtsr"), content.SrvMtSr, 3, WriteSrvMtSr);
    ShortSeed(QStringLiteral("restorqu"), content.ResTorqu, 6, WriteResTorqu);
    SmallPictureSeed(content.Img);
    JobSeeds(content, scratch.path());
    CustomerSeeds(scratch.path());
    TextSeeds(content);
    RecentSeeds();
    return 0;
}
