/*
 * Opens and creates the SQLite databases of the terminal link. The first bytes of a file decide
 * its kind, and only a SQLite file gets a Qt connection; the other kinds end in a state that is
 * turned into a Dutch message. Qt keeps its connections in one list for the whole program, so each
 * gets a unique name and must be taken off that list again once no handle uses it.
 */
#include "BWSdatabase.h"

#include "Bestanden.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace talmoro {

BWSsoort BepaalBWSsoort(const QString& pad) {
    QFile f(pad);
    if (!tlm::BestaatBestand(pad) || !f.open(QIODevice::ReadOnly)) return BWSsoort::Ontbreekt;
    const QByteArray kop = f.read(32);
    // An empty file counts as SQLite, which treats a file of zero bytes as a new database.
    if (kop.startsWith(QByteArrayLiteral("SQLite format 3")) || kop.isEmpty()) return BWSsoort::SQLite;
    // The Access signature follows four leading bytes; both spellings are 15 characters long.
    const QByteArray jet = kop.mid(4, 15);
    if (jet == "Standard Jet DB" || jet == "Standard ACE DB") return BWSsoort::Access;
    return BWSsoort::Onbekend;
}

QString AccessAlleenLezen(const QString& pad) {
    return QStringLiteral("Het BWS-bestand '") + pad +
           QStringLiteral("' is een Access-bestand; dat kan op deze computer alleen gelezen worden.");
}

BWSVerbinding::BWSVerbinding(const QString& pad)
    : m_pad(tlm::ZoekPad(pad)), m_naam(QStringLiteral("bws-") + QUuid::createUuid().toString(QUuid::Id128)) {
    // The kind is settled before opening, because SQLite would create a missing file instead of
    // failing.
    switch (BepaalBWSsoort(m_pad)) {
    case BWSsoort::Ontbreekt: m_staat = Staat::Ontbreekt; return;
    case BWSsoort::Access: m_staat = Staat::Access; return;
    case BWSsoort::Onbekend: m_staat = Staat::Fout; m_fout = QStringLiteral("geen databasebestand"); return;
    case BWSsoort::SQLite: break;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_naam);
    db.setDatabaseName(m_pad);
    if (db.open()) {
        m_staat = Staat::Open;
    } else {
        m_staat = Staat::Fout;
        m_fout = db.lastError().text();
    }
}

BWSVerbinding::~BWSVerbinding() {
    // Only a SQLite file got as far as adding a connection.
    if (QSqlDatabase::contains(m_naam)) {
        {
            // This handle must be gone before removeDatabase, hence the inner block. Queries and
            // handles that callers took from db() must likewise be gone before this object is.
            QSqlDatabase db = QSqlDatabase::database(m_naam, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_naam);
    }
}

QSqlDatabase BWSVerbinding::db() const { return QSqlDatabase::database(m_naam, false); }

QString BWSVerbinding::melding() const {
    switch (m_staat) {
    case Staat::Open: return QString();
    case Staat::Access: return AccessAlleenLezen(m_pad);
    case Staat::Ontbreekt:
        return QStringLiteral("Het bestand '") + m_pad + QStringLiteral("' bestaat niet.");
    case Staat::Fout: break;
    }
    return QStringLiteral("Het bestand '") + m_pad + QStringLiteral("' kan niet worden geopend (") + m_fout +
           QStringLiteral(").");
}

}  // namespace talmoro

namespace talmoro {

bool MaakBWSuitSql(const QString& sql, const QString& pad, QString* fout) {
    auto mislukt = [&](const QString& f) {
        if (fout) *fout = f;
        return false;
    };
    // SQLite would open an existing file and run the statements on it.
    if (QFile::exists(pad)) return mislukt(QStringLiteral("het bestand bestaat al"));
    const QString naam = QStringLiteral("bwsmaak-") + QUuid::createUuid().toString(QUuid::Id128);
    QString fouttekst;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
        db.setDatabaseName(pad);
        if (!db.open()) {
            fouttekst = db.lastError().text();
        } else {
            QSqlQuery q(db);
            // One transaction for all statements: the first that fails undoes those before it.
            db.transaction();
            QString zonderCommentaar;
            // Comment lines go before the split, since a ";" in one would cut a statement in two.
            // Elsewhere in the text a ";" may only end a statement.
            for (const QString& r : sql.split(u'\n'))
                if (!r.trimmed().startsWith(QStringLiteral("--"))) zonderCommentaar += r + u'\n';
            for (const QString& opdracht : zonderCommentaar.split(u';')) {
                if (opdracht.trimmed().isEmpty()) continue;
                if (!q.exec(opdracht)) {
                    fouttekst = q.lastError().text();
                    break;
                }
            }
            if (fouttekst.isEmpty()) db.commit();
            else db.rollback();
            db.close();
        }
    }
    // The connection goes before the file is deleted, as an open file cannot be removed on every
    // platform.
    QSqlDatabase::removeDatabase(naam);
    if (!fouttekst.isEmpty()) {
        // A half-made database is no database: it goes, and should it stay, the message says so.
        QString weg;
        if (!tlm::VerwijderBestand(pad, &weg)) fouttekst += QStringLiteral("\n") + weg;
        return mislukt(fouttekst);
    }
    return true;
}

}  // namespace talmoro
