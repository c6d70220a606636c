// Where a customer key's documentation link leads, and what is refused.

#include "app/KeyDocumentation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace pardex {
namespace {

bool Touch(const QString& path, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFile::ExeOwner);
}

TEST(KeyDocumentationTest, OnlyWebAddressesAndDocumentsOfTheCustomerFolderAreOpened)
{
    QTemporaryDir dir;
    const QString customer = dir.filePath("customer");
    const QString program = dir.filePath("program");
    ASSERT_TRUE(QDir().mkpath(customer + "/Docs") && QDir().mkpath(program));
    ASSERT_TRUE(Touch(customer + "/Docs/4711.pdf"));
    ASSERT_TRUE(Touch(customer + "/run.sh", true));
    ASSERT_TRUE(Touch(customer + "/open.desktop"));
    ASSERT_TRUE(Touch(program + "/outside.pdf"));
    ASSERT_TRUE(QFile::link(program + "/outside.pdf", customer + "/link.pdf"));
    const QString doc = QFileInfo(customer + "/Docs/4711.pdf").canonicalFilePath();

    using K = KeyDocumentTarget::Kind;
    struct Case {
        QString link;
        K how;
        QString target; // for Web and File
    };
    const Case cases[] = {
        {"", K::None, ""}, {"   ", K::None, ""},
        {"https://intranet.example/valves/4711.html", K::Web, "https://intranet.example/valves/4711.html"},
        {" HTTP://intranet.example/a b ", K::Refused, ""}, // a blank inside
        {"http://", K::Refused, ""}, // no host
        {"Docs/4711.pdf", K::File, doc}, // relative: in the customer folder
        {"Docs\\4711.pdf", K::File, doc}, // written with Windows separators
        {customer + "/Docs/4711.pdf", K::File, doc},
        {QUrl::fromLocalFile(customer + "/Docs/4711.pdf").toString(), K::File, doc},
        {"Docs/missing.pdf", K::Refused, ""}, {"Docs", K::Refused, ""}, // a folder
        {"../program/outside.pdf", K::Refused, ""}, {program + "/outside.pdf", K::Refused, ""},
        {"%exedir%/outside.pdf", K::Refused, ""}, // the program folder is not the customer folder
        {"link.pdf", K::Refused, ""}, // a link leading out of the folder
        {"run.sh", K::Refused, ""}, // a program
        {"open.desktop", K::Refused, ""}, // a launcher
        {"javascript:alert(1)", K::Refused, ""}, {"smb://server/share/4711.pdf", K::Refused, ""},
        {"C:\\Docs\\4711.pdf", K::Refused, ""}, // a Windows drive: no such file here
    };
    for (const Case& c : cases) {
        const KeyDocumentTarget t = ResolveKeyDocument(c.link, program, customer);
        EXPECT_EQ(t.How, c.how) << c.link.toStdString() << ": " << t.Reason.toStdString();
        EXPECT_EQ(t.Target, c.target) << c.link.toStdString();
        EXPECT_EQ(t.Reason.isEmpty(), c.how != K::Refused) << c.link.toStdString();
    }
    // With the customer data beside the program, "%exedir%" names a document of that folder.
    const KeyDocumentTarget exeDir = ResolveKeyDocument("%EXEDIR%\\Docs\\4711.pdf", customer, customer);
    EXPECT_EQ(exeDir.How, K::File);
    EXPECT_EQ(exeDir.Target, doc);
}

TEST(KeyDocumentationTest, TheCopiedLinkIsTheKeysLinkWithoutSurroundingBlanks)
{
    EXPECT_EQ(KeyDocumentationLinkText(" %exedir%\\Docs\\4711.pdf "), "%exedir%\\Docs\\4711.pdf");
    EXPECT_EQ(KeyDocumentationLinkText("https://x.example/a"), "https://x.example/a");
}

} // namespace
} // namespace pardex
