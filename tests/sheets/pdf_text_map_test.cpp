#include "pdf_reading.h"
#include "sheets/pdf_text_map.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A PDF of the given objects (numbered from 1), with its cross-reference
// table and trailer.
QByteArray pdfOf(const QList<QByteArray>& objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
        QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

QByteArray streamOf(const QByteArray& data)
{
    return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

QByteArray cmapOf(const QByteArray& blocks)
{
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
        blocks + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
}

// A font object naming its map, the map, and an object after both, which
// must still be found where the table says once the map has grown.
QByteArray fixture(const QByteArray& blocks)
{
    return pdfOf({"<< /Type /Catalog >>", "<< /Type /Font /ToUnicode 3 0 R >>", streamOf(cmapOf(blocks)),
                  "<< /Last true >>"});
}

// Every object the table lists starts where it says, and so does the table.
void expectTableMatchesObjects(const QByteArray& pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype table = pdf.mid(startxref + 9).trimmed().split('\n').front().toLongLong();
    ASSERT_EQ(pdf.mid(table, 4), "xref");
    static const QRegularExpression entry(QStringLiteral(R"((\d{10}) 00000 n)"));
    int number = 1;
    for (auto found = entry.globalMatch(QString::fromLatin1(pdf.mid(table))); found.hasNext(); ++number) {
        const qsizetype offset = found.next().captured(1).toLongLong();
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(number) + " 0 obj\n")) << "object " << number;
    }
}

TEST(PdfTextMapTest, RadicalsAndCompatibilityIdeographsBecomeTheIdeographsTheyStandFor)
{
    struct Case {
        const char* what;
        QByteArray blocks;
        QByteArray expected;
    };
    const QList<Case> cases{
        {"an array range as Qt writes it",
         "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0004> [<0035> <2F49> <2F47> <5386> ]\nendbfrange\n",
         "<0000> <0000>\n<0001> <0035>\n<0002> <6708>\n<0003> <65E5>\n<0004> <5386>\n"},
        {"a range of consecutive radicals", "1 beginbfrange\n<0010> <0011> <2F47>\nendbfrange\n",
         "<0010> <65E5>\n<0011> <66F0>\n"},
        {"single characters, one a compatibility ideograph",
         "2 beginbfchar\n<0020> <F9A8>\n<0021> <5E74>\nendbfchar\n", "<0020> <4EE4>\n<0021> <5E74>\n"},
        {"a compatibility ideograph beyond the first plane", "1 beginbfchar\n<0030> <D87EDC04>\nendbfchar\n",
         "<0030> <4F60>\n"},
    };
    for (const Case& c : cases) {
        const QByteArray corrected = withUnifiedIdeographsInTextMaps(fixture(c.blocks));
        EXPECT_TRUE(corrected.contains(c.expected)) << c.what << "\n" << corrected.toStdString();
        EXPECT_FALSE(corrected.contains("beginbfrange")) << c.what;
        expectTableMatchesObjects(corrected);
    }
}

TEST(PdfTextMapTest, APdfWithNothingToCorrectOrNotOfThisFormComesBackUnchanged)
{
    const QByteArray plain = fixture("1 beginbfchar\n<0001> <65E5>\nendbfchar\n");
    const QByteArray missingMap =
        pdfOf({"<< /Type /Catalog >>", "<< /Type /Font /ToUnicode 9 0 R >>", "<< /Last true >>"});
    const QByteArray compressed = pdfOf({"<< /Type /Catalog >>", "<< /ToUnicode 3 0 R >>",
                                         "<< /Length 4 /Filter /FlateDecode >>\nstream\nxxxx\nendstream"});
    const QByteArray radical = fixture("1 beginbfchar\n<0001> <2F47>\nendbfchar\n");
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a PDF /ToUnicode 3 0 R"), plain, missingMap,
                                    compressed, radical.left(radical.size() / 2), radical.left(300)}) {
        EXPECT_EQ(withUnifiedIdeographsInTextMaps(bytes), bytes) << bytes.toStdString();
    }
}

// A face that draws 日 and ⽇ with one glyph, as Noto Serif CJK does: Qt's
// map names the radical, and the corrected PDF reads back as drawn.
TEST(PdfTextMapTest, ThePdfOfAFaceSharingGlyphsWithRadicalsReadsBackAsDrawn)
{
    const QString face = QStringLiteral("Noto Serif CJK SC");
    ASSERT_TRUE(QFontDatabase::hasFamily(face)) << "fonts-noto-cjk is installed by tools/install-deps";
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&written);
        QPainter painter(&writer);
        QFont font(face);
        font.setPointSize(24);
        painter.setFont(font);
        painter.drawText(QPointF(100, 400), QStringLiteral("2024年5月日历"));
    }
    QTemporaryDir folder;
    const auto textOf = [&](const QByteArray& pdf) {
        const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
        out.close();
        return pdf::text(file).trimmed();
    };
    ASSERT_EQ(textOf(written.data()), QStringLiteral("2024年5⽉⽇历")) << "the fault this mends";
    const QByteArray corrected = withUnifiedIdeographsInTextMaps(written.data());
    EXPECT_EQ(textOf(corrected), QStringLiteral("2024年5月日历"));
    expectTableMatchesObjects(corrected);
}

} // namespace
