// dravix-catalogue SOURCE_DIR OUTPUT_DIR [--pictures PICTURE_DIR] [--scale N]
//
// Reads the readable catalogue sources of SOURCE_DIR and writes the eleven .ldd files into
// OUTPUT_DIR; with --pictures also the construction pictures as single PNG files; with
// --scale N a catalogue whose record files hold N times the records (CatalogueScale.h). A source
// that breaks a rule or misses a field is refused with a message that names the file and the
// place, and the tool ends with a non-zero status.
#include "pictures/ConstructionPictures.h"
#include "tool/CatalogueScale.h"
#include "tool/CatalogueSource.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

int Usage()
{
    std::fputs("usage: dravix-catalogue SOURCE_DIR OUTPUT_DIR [--pictures PICTURE_DIR] [--scale N]\n", stderr);
    return 2;
}

void Report(const QString& text)
{
    std::fprintf(stderr, "dravix-catalogue: %s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString pictureDir;
    const qsizetype p = args.indexOf(QStringLiteral("--pictures"));
    if (p >= 0) {
        if (p + 1 >= args.size())
            return Usage();
        pictureDir = args[p + 1];
        args.remove(p, 2);
    }
    int scale = 1;
    const qsizetype sp = args.indexOf(QStringLiteral("--scale"));
    if (sp >= 0) {
        bool ok = false;
        scale = sp + 1 < args.size() ? args[sp + 1].toInt(&ok) : 0;
        if (!ok || scale < 1)
            return Usage();
        args.remove(sp, 2);
    }
    if (args.size() != 2)
        return Usage();

    QString error;
    CatalogueContent content;
    if (!ParseCatalogueSources(args[0], &content, &error) || !ScaleCatalogue(scale, &content, &error) ||
        !WriteCatalogueFiles(content, args[1], &error)) {
        Report(error);
        return 1;
    }
    if (!pictureDir.isEmpty() && !WriteConstructionPictureFiles(pictureDir, &error)) {
        Report(error);
        return 1;
    }
    return 0;
}
