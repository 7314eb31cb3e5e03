#pragma once
// Reading files as bytes, for the tests of the reading file and of saving and opening it.
#include <QByteArray>
#include <QList>

// The Three Cards reading of the first deck with cards 14, 3 and 60, the second reversed:
// sThree Cards, dr, c14, c3, c60, r3, every character's code raised by 85.
inline const QByteArray kThreeCardsFile = QByteArrayLiteral(
    "\xC8\xA9\xBD\xC7\xBA\xBA\x75\x98\xB6\xC7\xB9\xC8\r\n"  // sThree Cards
    "\xB9\xC7\r\n"                                           // dr
    "\xB8\x86\x89\r\n"                                       // c14
    "\xB8\x88\r\n"                                           // c3
    "\xB8\x8B\x85\r\n"                                       // c60
    "\xC7\x88\r\n");                                         // r3

inline QByteArray Shifted(const QByteArray& plain) {
    QByteArray out;
    for (char c : plain) out.append(c == '\r' || c == '\n' ? c : static_cast<char>(static_cast<unsigned char>(c) + 85));
    return out;
}

// A file of plain records, shifted as a reading file stores them, one record per CR LF line.
inline QByteArray FileOf(const QList<QByteArray>& records) {
    QByteArray file;
    for (const QByteArray& r : records) file += Shifted(r) + "\r\n";
    return file;
}
