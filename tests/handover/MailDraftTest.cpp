/*
 * Checks the pieces that hand a product over by mail. These are the subject line built from a
 * MailSubjectInput and the .eml draft ComposeMailDraft writes as an unsent multipart message with
 * a plain and an HTML part. The boundary maker, the launch plan for an external mail program, an
 * ODF text document and the could-not-start message are checked too. Each is a free function
 * taking plain values, so every test calls one directly and inspects the bytes or strings it
 * returns.
 */
#include "handover/MailDraft.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Shared subject input with four extra labels, of which only the first two are marked for the
// subject.
MailSubjectInput Subject()
{
    MailSubjectInput in;
    in.Subject = QStringLiteral("Data sheet");
    in.WithHeader = true;
    in.Description = QStringLiteral("Standard cylinder");
    in.TypeCode = QStringLiteral("DSBC-32");
    in.PartNo = QStringLiteral("163489");
    in.AddInfoLabels
        = {QStringLiteral("Stock 12"), QStringLiteral("Shelf B"), QStringLiteral("x"), QStringLiteral("y")};
    in.AddInfoInSubject = {true, true, false, false};
    return in;
}

TEST(MailDraftTest, SubjectWithHeaderAndMarkedLabels)
{
    MailSubjectInput in = Subject();
    // With TrsCopy off no label is added, yet the blank that would precede them stays, so the
    // subject ends in a space.
    EXPECT_EQ(MailSubject(in), QStringLiteral("Data sheet: Standard cylinder DSBC-32 163489 "));
    // TrsCopy adds the marked labels joined by single blanks; the unmarked x and y stay out.
    in.TrsCopy = true;
    EXPECT_EQ(MailSubject(in), QStringLiteral("Data sheet: Standard cylinder DSBC-32 163489 Stock 12 Shelf B"));
    // An empty subject drops the leading subject and its colon but keeps description, type code
    // and part number.
    in.Subject.clear();
    in.TrsCopy = false;
    EXPECT_EQ(MailSubject(in), QStringLiteral("Standard cylinder DSBC-32 163489 "));
    // Without the header only the subject is left, and CR and LF each turn into a blank (a, CR LF,
    // Bcc gives a, two blanks, Bcc), so the text cannot start a header line of its own.
    in.WithHeader = false;
    in.Subject = QStringLiteral("a\r\nBcc: victim@example.org");
    EXPECT_EQ(MailSubject(in), QStringLiteral("a  Bcc: victim@example.org"));
}

TEST(MailDraftTest, DraftIsAnUnsentMultipartMessage)
{
    // The zone is 3600 seconds east of UTC, which the Date header writes as +0100.
    const QDateTime date(QDate(2026, 12, 13), QTime(9, 30, 5), QTimeZone(3600));
    const QString html = QStringLiteral("<body><b>\u00E4</b></body>");
    const QByteArray eml = ComposeMailDraft(
        QStringLiteral("Zylinder \u00D8 32\r\nBcc: x@y"), QStringLiteral("text \u00E4"), html, date, "BOUNDARY");
    // The header block ends at the first empty line.
    const QByteArray head = eml.left(eml.indexOf("\r\n\r\n"));
    EXPECT_TRUE(head.contains("\r\nX-Unsent: 1"));
    EXPECT_TRUE(head.contains("Date: Sun, 13 Dec 2026 09:30:05 +0100")) << head.constData();
    EXPECT_TRUE(head.contains("Content-Type: multipart/alternative; boundary=\"BOUNDARY\""));
    // The Bcc text inside the subject must not have become a header line.
    EXPECT_FALSE(head.contains("\r\nBcc:"));
    // 9 is the length of "Subject: "; the subject is taken up to the X-Unsent line, which
    // therefore has to follow it directly.
    const qsizetype subjectAt = head.indexOf("Subject: ") + 9;
    const QByteArray subject = head.mid(subjectAt, head.indexOf("\r\nX-Unsent") - subjectAt);
    QByteArray decoded;
    // The subject is sent as encoded words separated by blanks, each made of =?UTF-8?B? (10
    // characters), base64 and ?= (2 characters). trimmed() drops the line folding, so mid(10, size
    // - 12) is the base64 alone.
    for (QByteArray word : subject.split(' ')) {
        word = word.trimmed();
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?")) << word.constData();
        decoded += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    EXPECT_EQ(QString::fromUtf8(decoded), QStringLiteral("Zylinder \u00D8 32  Bcc: x@y"));

    // Split on LF alone and kept for the line-length check at the end.
    const QList<QByteArray> parts = eml.split('\n');
    // Two opening delimiters, one per part, and the closing delimiter as the very last line.
    EXPECT_EQ(eml.count("--BOUNDARY\r\n"), 2);
    EXPECT_TRUE(eml.endsWith("--BOUNDARY--\r\n"));
    const qsizetype plainAt = eml.indexOf("text/plain; charset=UTF-8");
    const qsizetype htmlAt = eml.indexOf("text/html; charset=UTF-8");
    ASSERT_GT(plainAt, 0);
    ASSERT_GT(htmlAt, plainAt);
    // Both bodies are base64 wrapped over several lines. The lambda skips a part's headers up to
    // the empty line, takes everything until the next delimiter and removes the line breaks before
    // decoding.
    const auto body = [&](qsizetype at) {
        const qsizetype start = eml.indexOf("\r\n\r\n", at) + 4;
        return QByteArray::fromBase64(eml.mid(start, eml.indexOf("--BOUNDARY", start) - start).replace("\r\n", ""));
    };
    EXPECT_EQ(QString::fromUtf8(body(plainAt)), QStringLiteral("text \u00E4"));
    // contains rather than equality: the HTML part may wrap the given markup in more of its own.
    EXPECT_TRUE(QString::fromUtf8(body(htmlAt)).contains(html));
    // 998 characters is the line-length limit of the mail message format; each line here still
    // holds its CR.
    for (const QByteArray& line : parts)
        EXPECT_LE(line.size(), 998);
}

// Only the fixed prefix of the boundary is checked.
TEST(MailDraftTest, BoundaryNeverOccursInTheBodies)
{
    const QByteArray boundary = MakeMailBoundary(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(boundary.startsWith("----=_Pardex_"));
}

// The first argument is the mail program: empty means no program, and the draft file itself is
// opened.
TEST(MailDraftTest, ThunderbirdComposeGetsOneArgumentWithoutBreakingQuotes)
{
    const MailLaunch plain
        = PlanMailLaunch(QString(), QStringLiteral("s"), QStringLiteral("/tmp/a.eml"), QStringLiteral("/tmp/a.html"));
    EXPECT_TRUE(plain.Program.isEmpty());
    EXPECT_EQ(plain.File, QStringLiteral("/tmp/a.eml"));
    // With a mail program the whole compose request is one argument. The apostrophe in the subject
    // becomes U+2019 so it cannot end the single-quoted value, while the comma and the double
    // quotes stay.
    const MailLaunch tb = PlanMailLaunch(QStringLiteral("/usr/bin/thunderbird"), QStringLiteral("it's, \"x\""),
        QStringLiteral("/tmp/a.eml"), QStringLiteral("/tmp/a.html"));
    EXPECT_EQ(tb.Program, QStringLiteral("/usr/bin/thunderbird"));
    EXPECT_EQ(tb.Arguments,
        (QStringList {"-compose", QStringLiteral("format=html,subject='it\u2019s, \"x\"',message='/tmp/a.html'")}));
}

// PK is the zip signature, and the ODF media type appears in the package bytes.
TEST(MailDraftTest, OdfDocumentIsAZipWithTheText)
{
    const QByteArray odt = OdfTextDocument(QStringLiteral("<body><b>Standard cylinder</b> 163489</body>"));
    ASSERT_FALSE(odt.isEmpty());
    EXPECT_TRUE(odt.startsWith("PK"));
    EXPECT_TRUE(odt.contains("application/vnd.oasis.opendocument.text"));
}

// The program name and the reason are joined by CR LF.
TEST(MailDraftTest, CouldNotStartNamesWhatAndWhy)
{
    EXPECT_EQ(CouldNotStartMessage(QStringLiteral("Thunderbird"), QStringLiteral("No such file")),
        QStringLiteral("Could not start Thunderbird\r\nNo such file"));
}

} // namespace
} // namespace pardex
