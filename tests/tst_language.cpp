// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program says around the quiz is in the teacher's language: a
// problem's place in words, counted from one, beside its JSON path; and the
// built program's help, problems, plurals and no-display message, read as a
// teacher reads them on a Russian desktop and on any other.

#include "app/refusedpack.h"
#include "pack/pack.h"
#include "packfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace quiz;

// The test slots share the packs that initTestCase builds in m_dir, so initTestCase must run
// first; the data functions only build paths into that folder, and the program under test reads
// those packs later.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placeIsSaidInWords_data();
    void placeIsSaidInWords();
    void programSpeaksTheDesktopsLanguage_data();
    void programSpeaksTheDesktopsLanguage();
    void refusedPackWindowSpeaksRussian();

private:
    // Holds the exported pack q8, its cut copies q1, q2 and q5, and the broken packs "wrong" and
    // "slip"; QTemporaryDir removes the folder when the test object is destroyed.
    QTemporaryDir m_dir;
};

namespace
{

// The built-in quiz with its first n tasks and final items, as a pack.
void keepFirst(const QString &from, const QString &to, int n)
{
    // A QVERIFY in this helper that returns nothing records the failure and leaves only the
    // helper, so initTestCase goes on after a failed copy.
    QVERIFY(QDir().mkpath(to));
    // Every other file of the pack is copied as it is, so only quiz.json differs between q8 and
    // its cut copies.
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        if (name != u"quiz.json")
            QVERIFY(QFile::copy(from + u'/' + name, to + u'/' + name));
    }
    QFile in(from + QStringLiteral("/quiz.json"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    // A file that does not parse gives an empty object here, and the copy would then be written
    // without tasks.
    QJsonObject quiz = QJsonDocument::fromJson(in.readAll()).object();
    // mid(0, n) keeps the first n tasks: for n = 2, tasks[0] and tasks[1]; an n beyond the list's
    // size keeps all of it.
    quiz[QStringLiteral("tasks")] =
        QJsonArray::fromVariantList(quiz[QStringLiteral("tasks")].toArray().toVariantList().mid(0, n));
    // toObject returns a copy, so the edited final object has to be stored back into quiz below or
    // the cut items are lost.
    QJsonObject final = quiz[QStringLiteral("final")].toObject();
    // The final items are cut to the same n as the tasks, which the check rows count on: q5
    // reports 5 tasks and 5 items.
    final[QStringLiteral("items")] =
        QJsonArray::fromVariantList(final[QStringLiteral("items")].toArray().toVariantList().mid(0, n));
    quiz[QStringLiteral("final")] = final;
    QFile out(to + QStringLiteral("/quiz.json"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(quiz).toJson());
}

// Writes the bytes as given, without parsing, so the file can hold text that is not valid JSON, as
// "slip" needs.
void writeQuiz(const QString &dir, const QByteArray &text)
{
    QVERIFY(QDir().mkpath(dir));
    QFile out(dir + QStringLiteral("/quiz.json"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
}

} // namespace

void LanguageTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess exporting;
    // The exported q8 is the source of every other pack here; the "export, Russian" row later
    // exports into this same folder and expects a refusal because it is no longer empty.
    exporting.start(QStringLiteral(QUIZ_PROGRAM),
                    {QStringLiteral("--export-pack"), m_dir.filePath(QStringLiteral("q8"))});
    QVERIFY(exporting.waitForFinished());
    QCOMPARE(exporting.exitCode(), 0);
    // The counts 1, 2 and 5 take the three Russian plural forms: 1 задание, 2 задания, 5 заданий.
    for (int n : {1, 2, 5})
        keepFirst(m_dir.filePath(QStringLiteral("q8")), m_dir.filePath(QStringLiteral("q%1").arg(n)), n);
    // An answer the names list does not offer: capitals count, and are said to.
    QFile built(m_dir.filePath(QStringLiteral("q8/quiz.json")));
    QVERIFY(built.open(QIODevice::ReadOnly));
    QByteArray wrong = built.readAll();
    // The replacement depends on the exported text spelling the answer exactly so; this check
    // stops a silent no-op replace from producing a pack that is not broken at all.
    QVERIFY(wrong.contains("\"answer\": \"Линейка\""));
    // QByteArray::replace changes every occurrence; the rows using "wrong" expect the resulting
    // error at tasks[0].answer.
    wrong.replace("\"answer\": \"Линейка\"", "\"answer\": \"линейка\"");
    writeQuiz(m_dir.filePath(QStringLiteral("wrong")), wrong);
    writeQuiz(m_dir.filePath(QStringLiteral("slip")), "{\n    \"format\": 2,\n    \"tasks\": [\n}\n");
}

void LanguageTest::placeIsSaidInWords_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("words");
    // Empty words mean the place lies outside any task or final item, so only the whole
    // description names it.
    QTest::addColumn<QString>("whole"); // as the quiz maker says where, in words alone
    // Each entry is the row name, the JSON path, then the short place and the whole place, each in
    // English and then in Russian.
    const QList<std::tuple<const char *, const char *, const char *, const char *, const char *, const char *>> places{
        {"fragment's region", "tasks[0].fragments[2].region", "task 1, fragment 3", "задание 1, фрагмент 3",
         "task 1, fragment 3, region", "задание 1, фрагмент 3, область"},
        {"fragment's caption", "tasks[0].fragments[0].caption", "task 1, fragment 1", "задание 1, фрагмент 1",
         "task 1, fragment 1, button's caption", "задание 1, фрагмент 1, надпись на кнопке"},
        {"final item", "final.items[4].answer", "item 5 of the final test", "вопрос 5 итогового теста",
         "item 5 of the final test, answer", "вопрос 5 итогового теста, ответ"},
        {"final item's picture", "final.items[0].picture.file", "item 1 of the final test", "вопрос 1 итогового теста",
         "item 1 of the final test, picture, file", "вопрос 1 итогового теста, картинка, файл"},
        {"name", "tasks[1].names[3]", "task 2, name 4", "задание 2, название 4", "task 2, name 4",
         "задание 2, название 4"},
        {"names list", "tasks[1].names", "task 2", "задание 2", "task 2, names list", "задание 2, список названий"},
        {"photograph's width", "tasks[0].photo.width", "task 1", "задание 1", "task 1, photograph, width",
         "задание 1, фотография, ширина"},
        {"a number of a place", "tasks[0].list.place[1]", "task 1", "задание 1",
         "task 1, names list's field, place, number 2", "задание 1, поле списка названий, место, число 2"},
        {"label's text", "tasks[0].labels[1].text", "task 1, label 2", "задание 1, подпись 2", "task 1, label 2, text",
         "задание 1, подпись 2, текст"},
        {"label's font", "tasks[2].labels[0].font.px", "task 3, label 1", "задание 3, подпись 1",
         "task 3, label 1, font, font size", "задание 3, подпись 1, шрифт, размер шрифта"},
        {"further picture", "tasks[9].pictures[0].file", "task 10, picture 1", "задание 10, картинка 1",
         "task 10, picture 1, key \"file\"", "задание 10, картинка 1, ключ «file»"},
        {"a task", "tasks[19]", "task 20", "задание 20", "task 20", "задание 20"},
        {"the tasks", "tasks", "", "", "tasks", "задания"},
        {"no list", "results.title", "", "", "results screen, title", "экран итогов, заголовок"},
        {"final test's caption", "final.caption", "", "", "final test, window's caption",
         "итоговый тест, заголовок окна"},
        {"final test's items", "final.items", "", "", "final test, items", "итоговый тест, вопросы"},
        {"the whole file", "", "", "", "quiz file", "файл викторины"},
        {"a teacher's own list", "extra[0].tasks", "", "", "key \"extra\", entry 1, key \"tasks\"",
         "ключ «extra», элемент 1, ключ «tasks»"},
    };
    // Each entry makes two rows, one per language, sharing the path.
    for (const auto &[name, place, english, russian, englishWhole, russianWhole] : places) {
        QTest::addRow("%s, English", name) << false << QString::fromUtf8(place) << QString::fromUtf8(english)
                                           << QString::fromUtf8(englishWhole);
        QTest::addRow("%s, Russian", name) << true << QString::fromUtf8(place) << QString::fromUtf8(russian)
                                           << QString::fromUtf8(russianWhole);
    }
}

void LanguageTest::placeIsSaidInWords()
{
    QFETCH(bool, russian);
    QFETCH(QString, place);
    QFETCH(QString, words);
    QFETCH(QString, whole);
    // The translator is destroyed when the row ends, which removes it from the application, so the
    // English rows that follow see no translation.
    QTranslator translation;
    if (russian) {
        QVERIFY(translation.load(QStringLiteral(":/i18n/instrument-quiz_ru")));
        QCoreApplication::installTranslator(&translation);
    }
    QCOMPARE(pack::placeInWords(test::placeOf(place)), words);
    // describe adds the short words in brackets, as in "quiz.json: final.items[4].answer (item 5
    // of the final test): error: x"; with no words there is no bracket to check.
    if (!words.isEmpty())
        QCOMPARE(pack::describe({QStringLiteral("quiz.json"), test::placeOf(place), QStringLiteral("x")}),
                 QStringLiteral("quiz.json: %1 (%2): %3 x").arg(place, words, russian ? u"ошибка:" : u"error:"));
    QCOMPARE(pack::whereInWords(test::placeOf(place)), whole);
    // describeInWords drops both the file name and the path: for a fragment's region it gives
    // "task 1, fragment 3, region: error: x".
    QCOMPARE(pack::describeInWords({QStringLiteral("quiz.json"), test::placeOf(place), QStringLiteral("x")}),
             QStringLiteral("%1: %2 x").arg(whole, russian ? u"ошибка:" : u"error:"));
}

void LanguageTest::programSpeaksTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");
    // "C" gives no translation, so it stands for a desktop in any language other than Russian.
    const QString ru = QStringLiteral("ru_RU.UTF-8"), c = QStringLiteral("C");
    // The lambdas only build paths; the packs they name exist once initTestCase has run.
    const auto check = [this](const char *pack) {
        return QStringList{QStringLiteral("--check-pack"), m_dir.filePath(QString::fromLatin1(pack))};
    };
    const auto dir = [this](const char *pack) { return m_dir.filePath(QString::fromLatin1(pack)); };

    QTest::newRow("help, Russian") << ru << QStringList{QStringLiteral("--help")} << 0
                                   << QStringLiteral("  -h, --help            Показывает эту справку.");
    QTest::newRow("help, English") << c << QStringList{QStringLiteral("--help")} << 0
                                   << QStringLiteral("  -h, --help            Shows this help.");
    QTest::newRow("usage, Russian") << ru << QStringList{QStringLiteral("--help")} << 0
                                    << QStringLiteral("Использование: instrument-quiz [параметры] [PACK]");
    // With no arguments the program tries to open the quiz window, and the stripped environment
    // leaves it no display, so it exits with status 1.
    QTest::newRow("no display, Russian")
        << ru << QStringList{} << 1
        << QStringLiteral("instrument-quiz: нет экрана, на котором показать викторину; запустите её из сеанса "
                          "рабочего стола.");
    QTest::newRow("no display, English")
        << c << QStringList{} << 1
        << QStringLiteral("instrument-quiz: no display to show the quiz on; start it from a desktop session.");
    // An unknown option ends with status 2, unlike the status 1 of a refused pack.
    QTest::newRow("mistake, Russian") << ru << QStringList{QStringLiteral("--bogus")} << 2
                                      << QStringLiteral("Справка: --help.");
    QTest::newRow("1 task, Russian") << ru << check("q1") << 0
                                     << dir("q1") + QStringLiteral(": пакет можно запустить: 1 задание, 1 вопрос в "
                                                                   "итоговом тесте");
    QTest::newRow("2 tasks, Russian") << ru << check("q2") << 0
                                      << dir("q2") + QStringLiteral(": пакет можно запустить: 2 задания, 2 вопроса в "
                                                                    "итоговом тесте");
    QTest::newRow("5 tasks, Russian") << ru << check("q5") << 0
                                      << dir("q5") + QStringLiteral(": пакет можно запустить: 5 заданий, 5 вопросов в "
                                                                    "итоговом тесте");
    QTest::newRow("1 task, English") << c << check("q1") << 0
                                     << dir("q1") + QStringLiteral(": the pack can be run: 1 task, 1 item in the "
                                                                   "final test");
    QTest::newRow("5 tasks, English") << c << check("q5") << 0
                                      << dir("q5") + QStringLiteral(": the pack can be run: 5 tasks, 5 items in the "
                                                                    "final test");
    // A warning alone leaves the pack runnable, so the exit status stays 0.
    QTest::newRow("warning, Russian")
        << ru << check("q5") << 0
        << QStringLiteral("quiz.json: tasks[2].fragments[1].place (задание 3, фрагмент 2): предупреждение: выходит за "
                          "край своего окна (11310 x 8520 твипов); ученик видит только его часть");
    QTest::newRow("error, Russian")
        << ru << check("wrong") << 1
        << QStringLiteral("quiz.json: tasks[0].answer (задание 1): ошибка: «линейка» отличается от «Линейка» из "
                          "списка названий только заглавными буквами; можно: название так, как оно записано в списке, "
                          "с теми же заглавными");
    QTest::newRow("error, English")
        << c << check("wrong") << 1
        << QStringLiteral("quiz.json: tasks[0].answer (task 1): error: \"линейка\" differs from \"Линейка\" in the "
                          "list of names only in capitals; allowed: the name as the list writes it, capitals and all");
    // This closing line follows the error lines of the same run, so it is checked separately from
    // "error, Russian".
    QTest::newRow("refused, Russian") << ru << check("wrong") << 1
                                      << dir("wrong") +
                                             QStringLiteral(": пакет нельзя запустить, пока не исправлены ошибки выше");
    QTest::newRow("JSON slip, Russian")
        << ru << check("slip") << 1
        << QStringLiteral("quiz.json: ошибка: строка 4, столбец 2: здесь не хватает значения; файл должен "
                          "быть текстом JSON (ошибка часто стоит прямо перед этим местом: пропущена запятая, кавычка "
                          "или скобка)");
    QTest::newRow("JSON slip, English")
        << c << check("slip") << 1
        << QStringLiteral("quiz.json: error: line 4, column 2: a value is missing here; the file must be JSON text "
                          "(the slip is often just before that place: a missing comma, quote or bracket)");
    QTest::newRow("export, Russian") << ru << QStringList{QStringLiteral("--export-pack"), dir("q8")} << 1
                                     << dir("q8") +
                                            QStringLiteral(": ошибка: не пуста; укажите новую или пустую папку");
}

void LanguageTest::programSpeaksTheDesktopsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, line);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG when the locale is chosen, so
    // they are removed for LANG alone to decide; removing the display variables and
    // QT_QPA_PLATFORM leaves the program without a display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    // Merging the channels lets a row match its line whether the program writes it to standard
    // output or to standard error.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QUIZ_PROGRAM), arguments);
    QVERIFY(program.waitForFinished());
    const QString said = QString::fromUtf8(program.readAll());
    QCOMPARE(program.exitCode(), status);
    // Each line is compared whole, so the expected text must match a full line, not a part of one.
    QVERIFY2(said.split(u'\n').contains(line), qPrintable(said));
}

void LanguageTest::refusedPackWindowSpeaksRussian()
{
    // The translator stays installed until it is destroyed at the end of this function.
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/instrument-quiz_ru")));
    QCoreApplication::installTranslator(&translation);
    // One problem at tasks[1].answer, so the window must count it from one as task 2.
    const app::RefusedPackWindow window(
        QStringLiteral("/уроки/пакет"),
        {{QStringLiteral("quiz.json"), pack::Place().at("tasks").at(1).at("answer"), QStringLiteral("x")}});
    QCOMPARE(window.windowTitle(), QStringLiteral("Викторину нельзя начать"));
    const auto *heading = window.findChild<QLabel *>(QStringLiteral("Heading"));
    QVERIFY(heading);
    QCOMPARE(heading->text(), QStringLiteral("Викторину из /уроки/пакет нельзя запустить, пока не исправлены ошибки "
                                             "ниже. instrument-quiz --check-pack /уроки/пакет тоже их перечислит."));
    const auto *problems = window.findChild<QPlainTextEdit *>(QStringLiteral("Problems"));
    QVERIFY(problems);
    // The list shows each problem as describe does, with the place in words in brackets.
    QCOMPARE(problems->toPlainText(), QStringLiteral("quiz.json: tasks[1].answer (задание 2): ошибка: x"));
    // The accessible name is checked as well, because a screen reader announces the list by it.
    QCOMPARE(problems->accessibleName(), QStringLiteral("Ошибки викторины"));
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
