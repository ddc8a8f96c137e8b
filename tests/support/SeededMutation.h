#pragma once
// The seeded loops that feed readers damaged files: a reproducible stream of numbers and the
// byte changes made of it, the same on every run and machine.
#include <QByteArray>

namespace testsupport {

class SeededMutation {
public:
    explicit SeededMutation(quint32 seed = 63) : seed_(seed) {}

    quint32 Next()
    {
        seed_ = seed_ * 1103515245u + 12345u;
        return seed_ >> 8;
    }
    // The bytes with one to maxChanges of them replaced: by a character of the alphabet, or
    // by any byte when the alphabet is empty (and, with anyByte, for about half the changes).
    QByteArray Mutated(QByteArray bytes, int maxChanges, const QByteArray& alphabet = {}, bool anyByte = false)
    {
        if (bytes.isEmpty())
            return bytes;
        const int changes = 1 + int(Next() % quint32(maxChanges));
        for (int i = 0; i < changes; ++i) {
            const qsizetype at = qsizetype(Next() % quint32(bytes.size()));
            const bool fromAlphabet = !alphabet.isEmpty() && (!anyByte || Next() % 2 == 0);
            bytes[at] = fromAlphabet ? alphabet[qsizetype(Next() % quint32(alphabet.size()))] : char(Next());
        }
        return bytes;
    }

private:
    quint32 seed_;
};

}
