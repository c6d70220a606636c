#pragma once
// Decodes pictures with a real QR reader, zbarimg from zbar-tools, so that the tests judge what we
// produce the way a phone would: by reading it.

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pardex::test {

// What zbarimg prints for the given pictures, in order: each decoded text followed by a newline.
inline QByteArray ZbarOutput(const QStringList& files)
{
    QStringList args {"--nodbus", "--raw", "-q", "-Sdisable", "-Sqrcode.enable"};
    args += files;
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), args);
    if (!zbar.waitForStarted(10000))
        return QByteArrayLiteral("<zbarimg could not be started; install zbar-tools>");
    zbar.waitForFinished(300000);
    return zbar.readAllStandardOutput();
}

// A picture written to a file and the text a reader must find in it.
struct Decodable {
    QString file;
    QString text;
};

// Checks every picture with one zbarimg run; only when the outputs differ is each picture read
// again alone, so that the failure names the pictures that do not decode to their text.
inline ::testing::AssertionResult AllDecode(const std::vector<Decodable>& pictures)
{
    QStringList files;
    QByteArray expected;
    for (const Decodable& p : pictures) {
        files << p.file;
        expected += p.text.toUtf8() + '\n';
    }
    if (ZbarOutput(files) == expected)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const Decodable& p : pictures) {
        const QByteArray got = ZbarOutput({p.file});
        if (got != p.text.toUtf8() + '\n')
            failure << QFileInfo(p.file).fileName().toStdString() << ": expected \"" << p.text.toStdString()
                    << "\", zbarimg read \"" << got.toStdString() << "\"\n";
    }
    return failure;
}

} // namespace pardex::test
