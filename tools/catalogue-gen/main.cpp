// pardex-catalogue-gen: writes the demo catalogue's tables into a folder, one file per table,
// and a Qt resource collection file that lists them under the prefix "/catalogue".
// The output is deterministic: the same bytes on every run.

#include "Stages.h"
#include "TableWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

// Exit code 2 marks a usage error, such as a bad --scale value or a missing --out or --qrc; exit
// code 1 marks a failed write.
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
    // The default value is "1", so running without --scale passes the range check below.
    QCommandLineOption scaleOption("scale",
        "Write a catalogue N times the size (1 to 12): every series gets N - 1 copies with series codes, part "
        "numbers and tree branches of their own.",
        "N", "1");
    parser.addOption(scaleOption);
    QCommandLineOption customerOption("customer-out",
        "Also write customer data files (prices, storage places, material numbers, a filter, own products, "
        "halls) whose entries grow with the catalogue into this folder.",
        "dir");
    parser.addOption(customerOption);
    parser.process(app);
    bool scaleOk = false;
    // toInt fails on text such as "3x" or an empty value and leaves scaleOk false, so those inputs
    // are rejected along with out-of-range numbers.
    const int scale = parser.value(scaleOption).toInt(&scaleOk);
    // The scale is checked before --examples, so "--examples --scale 0" still ends with exit code
    // 2.
    if (!scaleOk || scale < 1 || scale > catgen::MaxScale) {
        std::fprintf(stderr, "pardex-catalogue-gen: --scale takes a whole number from 1 to %d\n", catgen::MaxScale);
        return 2;
    }
    if (parser.isSet(examplesOption)) {
        catgen::PrintExamples();
        return 0;
    }
    if (!parser.isSet(outOption) || !parser.isSet(qrcOption)) {
        std::fprintf(stderr, "pardex-catalogue-gen: --out and --qrc are required\n");
        return 2;
    }

    catgen::TableWriter writer(parser.value(outOption));
    // value() gives an empty string when --customer-out is not given.
    catgen::GenerateCatalogue(writer, scale, parser.value(customerOption));
    // The resource collection file is written only after GenerateCatalogue has filled the writer.
    if (!writer.writeQrc(parser.value(qrcOption))) {
        std::fprintf(stderr, "pardex-catalogue-gen: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    // If a table write failed during generation, the result is still 1, even when the resource
    // collection file was written.
    return writer.ok() ? 0 : 1;
}
