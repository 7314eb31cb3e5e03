#include "platform/richtextbox.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using platform::RichTextBox;

namespace {
// Formatting of the character at a Text() position.
QTextCharFormat FormatAt(const RichTextBox& box, int textPosition) {
    // A cursor's charFormat is that of the character before its position, so the +1 reads the
    // character at the mapped position; with no line breaks, Text position 5 of "Bold under plain"
    // is the u of under.
    QTextCursor c(box.document());
    c.setPosition(box.toDocumentPosition(textPosition) + 1);
    return c.charFormat();
}
}  // namespace

TEST(RichTextBox, WritesAtTheCaretWithTheCurrentFormatting) {
    RichTextBox box;
    box.setSelBold(true);
    box.setSelText("Bold");
    box.setSelBold(false);
    box.setSelUnderline(true);
    box.setSelText(" under");
    box.setSelUnderline(false);
    box.setSelText(" plain");

    EXPECT_EQ(box.Text(), "Bold under plain");
    // Each setSelText leaves the caret after what it wrote, so after the three writes it sits at
    // 16, the length of "Bold under plain".
    EXPECT_EQ(box.SelStart(), 16);
    EXPECT_EQ(FormatAt(box, 0).fontWeight(), QFont::Bold);
    EXPECT_FALSE(FormatAt(box, 0).fontUnderline());
    EXPECT_EQ(FormatAt(box, 5).fontWeight(), QFont::Normal);
    EXPECT_TRUE(FormatAt(box, 5).fontUnderline());
    // Position 12 is the l of plain, written after underline was turned off again.
    EXPECT_FALSE(FormatAt(box, 12).fontUnderline());
}

TEST(RichTextBox, LineBreaksArePargraphsAndTextJoinsThemWithCrLf) {
    RichTextBox box;
    box.setSelText("one\r\ntwo\r\n\r\nthree");
    // Three CR LF pairs make four paragraphs, the third of them empty, and Text() gives the same
    // pairs back.
    EXPECT_EQ(box.document()->blockCount(), 4);
    EXPECT_EQ(box.Text(), "one\r\ntwo\r\n\r\nthree");
    EXPECT_EQ(box.SelStart(), box.Text().size());
}

TEST(RichTextBox, SelStartCountsCrLfAsTwoCharacters) {
    RichTextBox box;
    box.setSelText("ab\r\ncd");
    // In "ab\r\ncd" the count 4 takes in a, b, CR and LF, so the caret lands before c, which is
    // document position 3.
    box.setSelStart(4);  // before "c"
    box.setSelText("X");
    EXPECT_EQ(box.Text(), "ab\r\nXcd");
    box.setSelStart(0);
    box.setSelText("<");
    EXPECT_EQ(box.Text(), "<ab\r\nXcd");
    EXPECT_EQ(box.SelStart(), 1);
}

TEST(RichTextBox, SelTextReplacesTheSelection) {
    RichTextBox box;
    box.setSelText("hello world");
    box.setSelStart(6);
    box.setSelLength(5);
    EXPECT_EQ(box.SelText(), "world");
    box.setSelText("there");
    EXPECT_EQ(box.Text(), "hello there");
    // Writing over a selection leaves the caret after the new text with nothing selected.
    EXPECT_EQ(box.SelLength(), 0);
}

TEST(RichTextBox, NewParagraphsTakeTheAlignmentOfTheCurrentOne) {
    RichTextBox box;
    box.setSelText("left\r\n");
    box.setSelAlignment(platform::kAlignCenter);
    box.setSelText("centre\r\nalso centre\r\n");
    box.setSelAlignment(platform::kAlignLeft);
    box.setSelText("left again");

    const QTextDocument* doc = box.document();
    // The CR LF after "left" ends the first paragraph before the alignment changes, so only
    // paragraphs begun later are centred, and each new one keeps the alignment of the one it split
    // from.
    EXPECT_EQ(doc->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_TRUE(doc->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(doc->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(doc->findBlockByNumber(3).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(box.SelAlignment(), platform::kAlignLeft);
}

TEST(RichTextBox, EmptyingTheTextResetsCaretAndFormatting) {
    RichTextBox box;
    box.setSelBold(true);
    box.setSelAlignment(platform::kAlignCenter);
    box.setSelText("x\r\ny");
    box.setText("");
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_FALSE(box.SelBold());
    EXPECT_EQ(box.SelAlignment(), platform::kAlignLeft);
}

TEST(RichTextBox, UnderlinedBlankParagraphIsDrawnAsARuleButKeepsItsBlanks) {
    RichTextBox box;
    box.setSelText("before\r\n");
    box.setSelUnderline(true);
    box.setSelText(QString(512, ' ') + "\r\n");
    box.setSelUnderline(false);
    box.setSelText("after");

    const QTextDocument* doc = box.document();
    // The underlined paragraph of 512 blanks carries a trailing horizontal rule on its block
    // format, while Text() below still returns every blank.
    EXPECT_TRUE(doc->findBlockByNumber(1).blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    EXPECT_FALSE(doc->findBlockByNumber(2).blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    EXPECT_FALSE(doc->findBlockByNumber(0).blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    EXPECT_EQ(box.Text(), "before\r\n" + QString(512, ' ') + "\r\nafter");
}
