// The page queue file: written from the ticked pages, read back as the same names in order.
#include "PrintFixture.h"

#include <QFile>

using PageQueueTest = OakTest;

// The list holds a repeated name, letters outside ASCII and a semicolon, so merging duplicates, a
// narrower encoding or splitting at semicolons would each break the comparison.
TEST_F(PageQueueTest, WrittenNamesReadBackInOrder)
{
    const QStringList names{"Print Design 1st Page", "Print Design Spell List Page", "Print Design 1st Page",
                            "Seite f\u00fcr \u00c4rzte", "Page; with a semicolon"};
    ASSERT_TRUE(PageQueue::Write(names)); // the print template folder did not exist
    EXPECT_EQ(PageQueue::Read(), names);
    // The name is 21 characters long, so 22 bytes also cover the carriage return that ends it.
    EXPECT_EQ(TestEnv::ReadFile(PageQueue::QueueFile()).left(22), QByteArray("Print Design 1st Page\r"));
    ASSERT_TRUE(PageQueue::Write({}));
    EXPECT_EQ(TestEnv::ReadFile(PageQueue::QueueFile()), QByteArray());
    EXPECT_TRUE(PageQueue::Read().isEmpty());
}

// Two empty lines before "First" are dropped, the one between the names stays as an empty entry,
// and the closing line feed adds none.
TEST_F(PageQueueTest, EmptyLinesCountOnlyAfterTheFirstName)
{
    QDir().mkpath(PageQueue::TemplateFolder());
    TestEnv::WriteFile(PageQueue::QueueFile(), "\r\rFirst\r\rSecond\n");
    EXPECT_EQ(PageQueue::Read(), QStringList({"First", "", "Second"}));
    // A missing file reads as an empty queue.
    QFile::remove(PageQueue::QueueFile());
    EXPECT_TRUE(PageQueue::Read().isEmpty());
}

TEST_F(PageQueueTest, AFailedWriteIsReported)
{
    QDir().mkpath(PageQueue::QueueFile()); // a folder where the file belongs
    EXPECT_FALSE(PageQueue::Write({"Print Design 1st Page"}));
    EXPECT_TRUE(PageQueue::Read().isEmpty());
}

// A name holding a separator or colon, or made only of dots, gives an empty path, so no design is
// looked up outside the template folder.
TEST_F(PageQueueTest, OnlyBareNamesBecomeDesignFiles)
{
    EXPECT_EQ(PageQueue::DesignFile("Print Design 1st Page"), PageQueue::TemplateFolder() + "/Print Design 1st Page");
    for (const char* name : {"", ".", "..", "../TemplateList", "a/b", "a:b", "a\\b"})
        EXPECT_EQ(PageQueue::DesignFile(name), "") << name;
}
