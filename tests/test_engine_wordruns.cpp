#include "fill/wordruns.h"

#include <QtTest>

#include <vector>

// Runs of one word in a layer's row: filled (long ones past the caches, from any alignment) and
// found, against plain loops, with the words around them left alone.
class TestEngineWordRuns : public QObject {
    Q_OBJECT

private slots:
    void fillWords_data();
    void fillWords();
    void wordRunEnd_data() { fillWords_data(); }
    void wordRunEnd();
};

void TestEngineWordRuns::fillWords_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    for (int offset : {0, 1, 3})
        for (int length : {0, 1, 15, 16, 17, 2047, 2048, 2049, 2051, 9000})
            QTest::addRow("%d words from word %d", length, offset) << offset << length;
}

void TestEngineWordRuns::fillWords()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    std::vector<quint32> row(size_t(offset + length + 8), 0x01020304u);
    ::fillWords(row.data() + offset, length, 0xFFFF0000u);
    for (int i = 0; i < int(row.size()); ++i) {
        const bool inside = i >= offset && i < offset + length;
        QCOMPARE(row[size_t(i)], inside ? 0xFFFF0000u : 0x01020304u);
    }
}

void TestEngineWordRuns::wordRunEnd()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    // A run of the word from offset on, then another word, then the word again.
    std::vector<quint32> row(size_t(offset + length + 40), 0xFF00FF00u);
    for (int i = 0; i < offset; ++i)
        row[size_t(i)] = 0;
    row[size_t(offset + length)] = 0xFF00FF01u;
    QCOMPARE(::wordRunEnd(row.data(), offset, int(row.size()), 0xFF00FF00u), offset + length);
    // A run reaching the end of the row, and a row that ends inside a run.
    QCOMPARE(::wordRunEnd(row.data(), offset + length + 1, int(row.size()), 0xFF00FF00u),
             int(row.size()));
    QCOMPARE(::wordRunEnd(row.data(), offset, offset + length, 0xFF00FF00u), offset + length);
    // A start on another word is the end at once.
    QCOMPARE(::wordRunEnd(row.data(), offset + length, int(row.size()), 0xFF00FF00u),
             offset + length);
}

QTEST_MAIN(TestEngineWordRuns)
#include "test_engine_wordruns.moc"
