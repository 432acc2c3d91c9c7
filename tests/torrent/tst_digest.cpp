// The SHA-1 and MD5 digest classes.
#include "messagedigest.h"

#include <QCryptographicHash>
#include <QTest>

using namespace zembrax::torrent;

class TestDigest : public QObject
{
    Q_OBJECT

private slots:
    void sha1AndMd5GiveTheReferenceDigests_data();
    void sha1AndMd5GiveTheReferenceDigests();
    void feedingInPartsGivesTheSameDigest();
    void resetStartsANewMessage();
    void misuseRaisesItsMessages();
};

void TestDigest::sha1AndMd5GiveTheReferenceDigests_data()
{
    QTest::addColumn<QString>("algorithm");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("hex");
    QTest::newRow("sha1 empty") << "SHA-1" << QByteArray()
                                << "da39a3ee5e6b4b0d3255bfef95601890afd80709";
    QTest::newRow("sha1 abc") << "SHA-1" << QByteArray("abc")
                              << "a9993e364706816aba3e25717850c26c9cd0d89d";
    QTest::newRow("sha1 two blocks")
        << "SHA-1" << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
        << "84983e441c3bd26ebaae4aa1f95129e5e54670f1";
    QTest::newRow("md5 empty") << "MD5" << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("md5 abc") << "MD5" << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
}

void TestDigest::sha1AndMd5GiveTheReferenceDigests()
{
    QFETCH(QString, algorithm);
    QFETCH(QByteArray, message);
    QFETCH(QString, hex);
    std::unique_ptr<TMessageDigest> digest;
    if (algorithm == "MD5")
        digest = std::make_unique<TMD5>();
    else
        digest = std::make_unique<TSHA1>();
    QCOMPARE(QString::fromStdString(digest->AlgorithmName()), algorithm);
    digest->TransformString(message.toStdString());
    digest->Complete();
    QCOMPARE(QString::fromStdString(digest->DigestHex()), hex);
    QCOMPARE(QByteArray::fromStdString(digest->Digest()).toHex(), hex.toLatin1());
    QCOMPARE(digest->Digest().size(), digest->digestSize());
}

void TestDigest::feedingInPartsGivesTheSameDigest()
{
    QByteArray data(100000, '\0');
    // i * 7 alone would repeat every 256 bytes; adding i / 251 shifts the pattern as it goes on.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + i / 251);
    TSHA1 sha;
    for (int at = 0; at < data.size();) {
        // Part sizes vary from 1 to 97 (1, 2, 4, 8 at first), so parts end at many different
        // places within a 64-byte block. The minimum trims the last part to what is left.
        const int n = std::min<int>(1 + at % 97, int(data.size()) - at);
        sha.Transform(data.constData() + at, size_t(n));
        at += n;
    }
    sha.Complete();
    QCOMPARE(QByteArray::fromStdString(sha.Digest()),
             QCryptographicHash::hash(data, QCryptographicHash::Sha1));
}

void TestDigest::resetStartsANewMessage()
{
    TSHA1 sha;
    sha.TransformString("something else");
    sha.Complete();
    sha.Reset();
    QVERIFY(!sha.isComplete());
    sha.TransformString("abc");
    sha.Complete();
    QCOMPARE(sha.DigestHex(), std::string("a9993e364706816aba3e25717850c26c9cd0d89d"));
}

void TestDigest::misuseRaisesItsMessages()
{
    TSHA1 sha;
    try {
        (void)sha.Digest();
        QFAIL("Digest before Complete");
    } catch (const EDigestError &error) {
        QCOMPARE(std::string(error.what()), std::string("Message digest not complete."));
    }
    try {
        (void)sha.DigestHex();
        QFAIL("DigestHex before Complete");
    } catch (const EDigestError &error) {
        QCOMPARE(std::string(error.what()), std::string("Message digest not complete."));
    }
    // Completing without any input is allowed and gives the digest of the empty message. From here
    // on, both another Complete and more data must be refused.
    sha.Complete();
    try {
        sha.Complete();
        QFAIL("Complete twice");
    } catch (const EDigestError &error) {
        QCOMPARE(std::string(error.what()), std::string("Message digest already complete."));
    }
    try {
        sha.TransformString("x");
        QFAIL("Transform after Complete");
    } catch (const EDigestError &error) {
        QCOMPARE(std::string(error.what()), std::string("Message digest already complete."));
    }
}

QTEST_GUILESS_MAIN(TestDigest)
#include "tst_digest.moc"
