// pardex-catalogue-gen: writes the demo catalogue's tables into a folder, one file per table,
// and a Qt resource collection file that lists them under the prefix "/catalogue".
// The output is deterministic: the same bytes on every run.

#include "Stages.h"
#include "TableWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Generates the Pardex demo catalogue tables.");
    parser.addHelpOption();
    QCommandLineOption outOption("out", "Folder that receives one file per table.", "dir");
    QCommandLineOption qrcOption("qrc", "Resource collection file to write.", "file");
    parser.addOption(outOption);
    QCommandLineOption examplesOption("examples", "Print the documented example codes instead of writing tables.");
    parser.addOption(qrcOption);
    parser.addOption(examplesOption);
    parser.process(app);
    if (parser.isSet(examplesOption)) {
        catgen::PrintExamples();
        return 0;
    }
    if (!parser.isSet(outOption) || !parser.isSet(qrcOption)) {
        std::fprintf(stderr, "pardex-catalogue-gen: --out and --qrc are required\n");
        return 2;
    }

    catgen::TableWriter writer(parser.value(outOption));
    catgen::GenerateCatalogue(writer);
    if (!writer.writeQrc(parser.value(qrcOption))) {
        std::fprintf(stderr, "pardex-catalogue-gen: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return writer.ok() ? 0 : 1;
}
