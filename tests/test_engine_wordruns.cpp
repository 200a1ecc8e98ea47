#include "mask/wordruns.h"

#include <QtTest>

#include <vector>

// Runs of one word in a layer's row: filled (long ones past the caches, from any alignment, with
// a fence of their own or one after all of them) and found, against plain loops, with the words
// around them left alone; and runs of one byte in a row of indices, found.
class TestEngineWordRuns : public QObject {
    Q_OBJECT

private slots:
    void fillWords_data();
    void fillWords();
    void wordRunEnd_data() { fillWords_data(); }
    void wordRunEnd();
    void byteRunEnd_data() { fillWords_data(); }
    void byteRunEnd();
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
    for (bool fenceEach : {true, false}) {
        std::vector<quint32> row(size_t(offset + length + 8), 0x01020304u);
        if (fenceEach) {
            ::fillWords(row.data() + offset, length, 0xFFFF0000u);
        } else {
            streamWords(row.data() + offset, length, 0xFFFF0000u);
            fenceStreams();
        }
        for (int i = 0; i < int(row.size()); ++i) {
            const bool inside = i >= offset && i < offset + length;
            QCOMPARE(row[size_t(i)], inside ? 0xFFFF0000u : 0x01020304u);
        }
    }
}

namespace {

// A run of value from offset on, then another value, then value again, found by runEnd.
template <class T, class RunEnd>
void checkRunEnd(const RunEnd &runEnd, int offset, int length, T value, T other)
{
    std::vector<T> row(size_t(offset + length + 40), value);
    for (int i = 0; i < offset; ++i)
        row[size_t(i)] = T(0);
    row[size_t(offset + length)] = other;
    QCOMPARE(runEnd(row.data(), offset, int(row.size()), value), offset + length);
    // A run reaching the end of the row, and a row that ends inside a run.
    QCOMPARE(runEnd(row.data(), offset + length + 1, int(row.size()), value), int(row.size()));
    QCOMPARE(runEnd(row.data(), offset, offset + length, value), offset + length);
    // A start on another value is the end at once.
    QCOMPARE(runEnd(row.data(), offset + length, int(row.size()), value), offset + length);
}

} // namespace

void TestEngineWordRuns::wordRunEnd()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    checkRunEnd<quint32>(::wordRunEnd, offset, length, 0xFF00FF00u, 0xFF00FF01u);
}

void TestEngineWordRuns::byteRunEnd()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    checkRunEnd<uchar>(::byteRunEnd, offset, length, uchar(7), uchar(6));
}

QTEST_MAIN(TestEngineWordRuns)
#include "test_engine_wordruns.moc"
