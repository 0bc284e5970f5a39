// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/reportwindow.h"

#include "teacher/rundetail.h"

#include "pack/newfile.h"
#include "pack/pack.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

// The words the saved report uses too are translated once, in its context (quiz::results::Report).
namespace quiz::report {

namespace {

// Of a row's first cell: the run's place in its quiz's runs.
constexpr int kRunRole = Qt::UserRole + 1;
// Of a row's first cell: the name of its run's file, the run's identity from one reading of the folder to the next.
constexpr int kFileRole = Qt::UserRole + 2;

// A cell that sorts by value, not by its text.
QStandardItem *cell(const QString &text, const QVariant &order)
{
    auto *item = new QStandardItem(text);
    item->setData(order, Qt::UserRole);
    item->setEditable(false);
    return item;
}

// The class's folder is shared: a link planted there under the report's name is replaced, never written through.
std::optional<QString> saveFile(const QString &path, const QByteArray &data)
{
    if (const int error = pack::replaceFileSynced(path, data))
        return QStringLiteral("%1: %2").arg(pack::printable(QDir::toNativeSeparators(path)), qt_error_string(error));
    return std::nullopt;
}

// The names base's files of those suffixes take that are there already, a link or anything else.
QStringList taken(const QString &base, const QStringList &suffixes)
{
    QStringList out;
    for (const QString &suffix : suffixes) {
        const QFileInfo file(base + u'.' + suffix);
        if (file.exists() || file.isSymLink())
            out << file.fileName();
    }
    return out;
}

// The resolution a text document lays pictures out at, as the screen's.
constexpr qreal kDocumentDpi = 96;

// The page a report is laid out on unless the teacher chooses another: a school's printer paper, turned so that the
// table of pupils, a dozen columns, keeps its words whole.
void pageDefaults(QPagedPaintDevice &device)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Landscape);
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

// Whether a word may be broken before its character at where a syllable ends, as a school's rules have it, near
// enough: each part keeps a vowel and two letters at least; no break before a vowel (the consonant goes with it),
// nor before a soft sign, a hard sign or a short i, nor before three consonants (электрической breaks as
// элек-трической or электри-ческой, never as эле-ктрической or электрическ-ой).
bool syllableEndsBefore(const QString &word, qsizetype at)
{
    static const QString vowels = QStringLiteral("аеёиоуыэюяaeiouy");
    const auto isVowel = [](QChar c) { return vowels.contains(c.toLower()); };
    const auto hasVowel = [&](QStringView part) { return std::any_of(part.begin(), part.end(), isVowel); };
    if (at < 2 || at > word.size() - 2)
        return false;
    const QStringView rest = QStringView(word).mid(at);
    const auto firstVowel = std::find_if(rest.begin(), rest.end(), isVowel);
    return word[at - 1].isLetter() && word[at].isLetter() && !isVowel(word[at])
        && !QStringLiteral("ьъй").contains(word[at].toLower()) && hasVowel(QStringView(word).left(at))
        && firstVowel != rest.end() && firstVowel - rest.begin() < 3;
}

} // namespace

QStringList wrappedLines(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    const auto fits = [&](const QString &line) { return metrics.horizontalAdvance(line) <= width; };
    // The word's part before at, as a line shows it: with a hyphen where it breaks the word.
    const auto head = [](const QString &word, qsizetype at) {
        return word[at - 1] == u'-' ? word.left(at) : word.left(at) + u'-';
    };
    QStringList lines;
    for (QString word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && fits(lines.back() + u' ' + word)) {
            lines.back() += u' ' + word;
            continue;
        }
        while (!fits(word)) {
            // After a hyphen of the word's own where one fits, else where a syllable ends, as late as fits.
            qsizetype at = 0;
            for (qsizetype i = 1; i < word.size(); ++i)
                if (word[i - 1] == u'-' && fits(word.left(i)))
                    at = i;
            const qsizetype own = at;
            for (qsizetype i = 2; own == 0 && i < word.size(); ++i)
                if (syllableEndsBefore(word, i) && fits(head(word, i)))
                    at = i;
            if (at == 0) {
                // No syllable's end fits: as much of the word as does, one character at least, never half of one.
                at = 1;
                for (qsizetype i = 2; i < word.size(); ++i)
                    if (!word[i].isLowSurrogate() && fits(head(word, i)))
                        at = i;
                if (word[at].isLowSurrogate())
                    ++at;
            }
            if (at >= word.size())
                break;
            lines << head(word, at);
            word.remove(0, at);
        }
        lines << word;
    }
    return lines;
}

// The words are the window's, translated where they are shown.
struct ReportWindow::Saving {
    QStringList suffixes; // of the files written, one each
    const char *title, *filter, *done; // done: "%1" is the path without its suffix
};

const ReportWindow::Saving ReportWindow::kTableAndReport{
    {QStringLiteral("csv"), QStringLiteral("html")},
    QT_TRANSLATE_NOOP("quiz::report::ReportWindow", "Save the report as CSV and HTML"),
    QT_TRANSLATE_NOOP("quiz::report::ReportWindow", "Table and report (*.csv *.html)"),
    QT_TRANSLATE_NOOP("quiz::report::ReportWindow", "Saved %1.csv and %1.html")};
const ReportWindow::Saving ReportWindow::kPdf{
    {QStringLiteral("pdf")}, QT_TRANSLATE_NOOP("quiz::report::ReportWindow", "Save the report as PDF"),
    QT_TRANSLATE_NOOP("quiz::report::ReportWindow", "PDF document (*.pdf)"),
    QT_TRANSLATE_NOOP("quiz::report::ReportWindow", "Saved %1.pdf")};

ReportWindow::ReportWindow(const QString &dir) : m_dir(dir)
{
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QCoreApplication::translate("quiz::report::ReportWindow", "How the class did — %1")
                       .arg(QDir::toNativeSeparators(dir)));
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("Heading"));
    m_heading->setWordWrap(true);
    m_quizzes = new QComboBox;
    m_quizzes->setObjectName(QStringLiteral("Quiz"));
    m_quizzes->setAccessibleName(QCoreApplication::translate("quiz::report::ReportWindow", "Quiz"));
    auto *quizLabel = new QLabel(QCoreApplication::translate("quiz::report::ReportWindow", "&Quiz:"));
    quizLabel->setBuddy(m_quizzes);
    auto *saveButton = new QPushButton(QCoreApplication::translate("quiz::report::ReportWindow", "&Save…"));
    saveButton->setObjectName(QStringLiteral("Save"));
    saveButton->setAccessibleName(QCoreApplication::translate("quiz::report::ReportWindow", "Save"));
    auto *savePdf = new QPushButton(QCoreApplication::translate("quiz::report::ReportWindow", "Save P&DF…"));
    savePdf->setObjectName(QStringLiteral("SavePdf"));
    savePdf->setAccessibleName(QCoreApplication::translate("quiz::report::ReportWindow", "Save PDF"));
    auto *print = new QPushButton(QCoreApplication::translate("quiz::report::ReportWindow", "&Print…"));
    print->setObjectName(QStringLiteral("Print"));
    print->setAccessibleName(QCoreApplication::translate("quiz::report::ReportWindow", "Print"));
    auto *readAgain = new QPushButton(QCoreApplication::translate("quiz::report::ReportWindow", "&Read Again"));
    readAgain->setObjectName(QStringLiteral("Reload"));
    readAgain->setAccessibleName(QCoreApplication::translate("quiz::report::ReportWindow", "Read Again"));
    // Sorting from the keyboard, as a click on a column's heading sorts with the mouse.
    m_sortBy = new QComboBox;
    m_sortBy->setObjectName(QStringLiteral("SortBy"));
    m_sortBy->setAccessibleName(QCoreApplication::translate("quiz::report::ReportWindow", "Sort by"));
    auto *sortLabel = new QLabel(QCoreApplication::translate("quiz::report::ReportWindow", "S&ort by:"));
    sortLabel->setBuddy(m_sortBy);
    auto *top = new QHBoxLayout;
    top->addWidget(quizLabel);
    top->addWidget(m_quizzes, 1);
    top->addWidget(sortLabel);
    top->addWidget(m_sortBy);
    top->addWidget(readAgain);
    top->addWidget(saveButton);
    top->addWidget(savePdf);
    top->addWidget(print);
    layout->addWidget(m_heading);
    layout->addLayout(top);
    m_spread = new QLabel;
    m_spread->setObjectName(QStringLiteral("Spread"));
    m_spread->setWordWrap(true);
    m_spread->setToolTip(results::markingLegend());
    layout->addWidget(m_spread);

    m_model = new QStandardItemModel(this);
    m_model->setSortRole(Qt::UserRole);
    m_pupils = new QTableView;
    m_pupils->setObjectName(QStringLiteral("Pupils"));
    m_pupils->setAccessibleName(QCoreApplication::translate("quiz::report::ReportWindow", "Pupils"));
    m_pupils->setModel(m_model);
    m_pupils->setSortingEnabled(true);
    m_pupils->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pupils->verticalHeader()->hide();
    m_pupils->horizontalHeader()->setStretchLastSection(true);
    m_chart = new QChartView;
    m_chart->setObjectName(QStringLiteral("Chart"));
    m_chart->setAccessibleName(
        QCoreApplication::translate("quiz::results::Report", "Mistakes and mean time of each task"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(260);
    auto *split = new QSplitter(Qt::Vertical);
    split->addWidget(m_pupils);
    split->addWidget(m_chart);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    m_skippedHeading = new QLabel;
    m_skipped = new QListWidget;
    m_skipped->setObjectName(QStringLiteral("Skipped"));
    m_skipped->setAccessibleName(QCoreApplication::translate("quiz::results::Report", "Files skipped"));
    m_skipped->setMaximumHeight(100);
    m_skippedHeading->setBuddy(m_skipped);
    layout->addWidget(m_skippedHeading);
    layout->addWidget(m_skipped);
    setCentralWidget(central);

    connect(m_quizzes, &QComboBox::currentIndexChanged, this, &ReportWindow::showRuns);
    connect(m_sortBy, &QComboBox::activated, this, [this](int column) {
        // Time and mistakes are read worst first.
        m_pupils->sortByColumn(column, column >= 2 && column <= 5 ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    // Enter or a double click on a pupil opens the run.
    connect(m_pupils, &QAbstractItemView::activated, this, &ReportWindow::showRun);
    connect(saveButton, &QPushButton::clicked, this, [this] { saveChosen(kTableAndReport); });
    connect(savePdf, &QPushButton::clicked, this, [this] { saveChosen(kPdf); });
    connect(print, &QPushButton::clicked, this, &ReportWindow::printChosen);
    connect(readAgain, &QPushButton::clicked, this, &ReportWindow::reload);
    auto *again = new QAction(this);
    again->setShortcut(QKeySequence::Refresh);
    connect(again, &QAction::triggered, this, &ReportWindow::reload);
    addAction(again);
    auto *saving = new QAction(this);
    saving->setShortcut(QKeySequence::Save);
    connect(saving, &QAction::triggered, this, [this] { saveChosen(kTableAndReport); });
    addAction(saving);
    auto *printing = new QAction(this);
    printing->setShortcut(QKeySequence::Print);
    connect(printing, &QAction::triggered, this, &ReportWindow::printChosen);
    addAction(printing);

    // A run comes into the folder as a new file renamed into place, which the folder's watcher sees as a change of
    // the folder; a class finishing at once is a burst of them, read once when it settles.
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->setObjectName(QStringLiteral("FolderWatcher"));
    m_settle = new QTimer(this);
    m_settle->setObjectName(QStringLiteral("Settle"));
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettle);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_settle, &QTimer::timeout, this, &ReportWindow::reload);
    // Read on a clock as well, where the folder is on a share whose changes are not told.
    m_periodic = new QTimer(this);
    m_periodic->setObjectName(QStringLiteral("Periodic"));
    m_periodic->setInterval(kRereadEvery);
    connect(m_periodic, &QTimer::timeout, this, &ReportWindow::reload);
    m_periodic->start();

    readFolder();
    resize(1000, 760);
}

int ReportWindow::quizShown() const { return m_quizzes->currentIndex(); }

void ReportWindow::showQuiz(int index) { m_quizzes->setCurrentIndex(index); }

QString ReportWindow::runFile(int row) const
{
    return row < 0 ? QString() : m_model->index(row, 0).data(kFileRole).toString();
}

int ReportWindow::rowOf(const QString &file) const
{
    if (file.isEmpty())
        return -1;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (runFile(row) == file)
            return row;
    return -1;
}

void ReportWindow::reload()
{
    // What the teacher has chosen is kept by the runs' identities, not by rows: runs come and go between readings.
    const QHeaderView *header = m_pupils->horizontalHeader();
    const int sortColumn = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    const int sortChoice = m_sortBy->currentIndex();
    const QModelIndex current = m_pupils->currentIndex();
    const QString chosen = current.isValid() ? runFile(current.row()) : QString();
    const int chosenColumn = current.isValid() ? current.column() : 0;
    const QString top = runFile(m_pupils->rowAt(0));
    const int across = m_pupils->horizontalScrollBar()->value();
    const int shown = quizShown();
    readFolder(shown >= 0 ? results::identity(m_folder.quizzes[shown]) : QString());
    m_pupils->sortByColumn(sortColumn, order);
    m_sortBy->setCurrentIndex(sortChoice);
    if (const int row = rowOf(chosen); row >= 0)
        m_pupils->setCurrentIndex(m_model->index(row, chosenColumn));
    if (const int row = rowOf(top); row >= 0) {
        // The table lays its new rows out later, when the scroll bars' ranges would still be the empty table's.
        m_pupils->doItemsLayout();
        m_pupils->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
        m_pupils->horizontalScrollBar()->setValue(across);
    }
    // The run open in detail may have gone on (a pupil still at work) or be gone.
    if (auto *detail = findChild<RunDetail *>()) {
        for (const results::QuizRuns &quiz : std::as_const(m_folder.quizzes))
            if (const qsizetype at = quiz.files.indexOf(m_detailFile); at >= 0)
                return detail->showRun(quiz.runs[at]);
        statusBar()->showMessage(
            QCoreApplication::translate("quiz::report::ReportWindow",
                                        "The run shown in detail, %1, is no longer in the folder; its window is closed.")
                .arg(pack::printable(m_detailFile)));
        detail->close();
    }
}

void ReportWindow::readFolder(const QString &keepShowing)
{
    m_settle->stop();
    // A folder taken away and made again is watched again; one not there yet is read on the clock.
    if (m_watcher->directories().isEmpty() && QFileInfo(m_dir).isDir())
        m_watcher->addPath(m_dir);
    m_folder = results::readRuns(m_dir);
    const QSignalBlocker quiet(m_quizzes);
    m_quizzes->clear();
    for (const results::QuizRuns &q : m_folder.quizzes)
        m_quizzes->addItem(
            QCoreApplication::translate("quiz::report::ReportWindow", "%1 — %n runs (%2)", nullptr, int(q.runs.size()))
                .arg(q.title.isEmpty() ? QCoreApplication::translate("quiz::report::ReportWindow", "untitled quiz")
                                       : pack::printable(q.title),
                     pack::printable(results::versions(q).join(QStringLiteral(", ")))));
    m_skipped->clear();
    for (const results::Skipped &s : m_folder.skipped)
        m_skipped->addItem(pack::printable(QStringLiteral("%1: %2").arg(s.file, s.why)));
    m_skippedHeading->setText(QCoreApplication::translate("quiz::report::ReportWindow", "Files s&kipped: %n", nullptr,
                                                          int(m_folder.skipped.size())));
    if (!m_folder.fault.isEmpty())
        m_heading->setText(m_folder.fault);
    else if (m_folder.quizzes.isEmpty())
        m_heading->setText(QCoreApplication::translate("quiz::report::ReportWindow", "No runs are kept in %1 yet.")
                               .arg(QDir::toNativeSeparators(m_dir)));
    else
        m_heading->setText(QCoreApplication::translate("quiz::report::ReportWindow",
                                                       "Runs kept in %1; the runs of each quiz are shown apart.")
                               .arg(QDir::toNativeSeparators(m_dir)));
    int shown = m_folder.quizzes.isEmpty() ? -1 : 0;
    for (qsizetype i = 0; i < m_folder.quizzes.size(); ++i)
        if (!keepShowing.isEmpty() && results::identity(m_folder.quizzes[i]) == keepShowing)
            shown = int(i);
    m_quizzes->setCurrentIndex(shown);
    showRuns();
}

void ReportWindow::showRuns()
{
    m_model->clear();
    m_categories.clear();
    QStringList columns{QCoreApplication::translate("quiz::results::Report", "Name"),
                        QCoreApplication::translate("quiz::results::Report", "Class"),
                        QCoreApplication::translate("quiz::results::Report", "Time")};
    columns << results::kindHeadings() << QCoreApplication::translate("quiz::results::Report", "Percent")
            << QCoreApplication::translate("quiz::results::Report", "Mark")
            << QCoreApplication::translate("quiz::results::Report", "Finished") << results::versionHeading();
    m_model->setHorizontalHeaderLabels(columns);
    if (m_sortBy->count() == 0) {
        m_sortBy->addItems(columns);
        m_sortBy->setCurrentIndex(0);
    }
    auto *chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    const int index = quizShown();
    if (index >= 0) {
        const results::QuizRuns &quiz = m_folder.quizzes[index];
        for (qsizetype i = 0; i < quiz.runs.size(); ++i) {
            const results::RunRecord &r = quiz.runs[i];
            const results::Kinds k = results::kinds(r);
            QStandardItem *name = cell(pack::printable(r.name), r.name.toLower());
            name->setData(qlonglong(i), kRunRole);
            name->setData(quiz.files.value(i), kFileRole);
            m_model->appendRow({name, cell(pack::printable(r.group), r.group.toLower()),
                                cell(results::minutesAndSeconds(r.seconds), r.seconds),
                                cell(QString::number(k.pairs), k.pairs), cell(QString::number(k.names), k.names),
                                cell(QString::number(k.answers), k.answers),
                                cell(results::percentText(r), results::scoreOrder(r)),
                                cell(results::markText(r), r.mark().value_or(0)),
                                cell(results::finishedText(r), r.end),
                                cell(pack::printable(results::version(r.checksum)), results::version(r.checksum))});
        }
        const results::Figures f = results::figures(quiz);
        m_spread->setText(results::spreadText(f));
        QStringList categories;
        auto *mistakes = new QBarSet(QCoreApplication::translate("quiz::results::Report", "Mistakes"));
        auto *time = new QLineSeries;
        time->setName(QCoreApplication::translate("quiz::report::ReportWindow", "Mean time, seconds"));
        // What the chart shows, told in words too: a screen reader cannot read bars.
        QStringList told;
        for (qsizetype i = 0; i < f.taskSeconds.size(); ++i) {
            categories << pack::printable(f.taskNames[i]);
            *mistakes << f.taskMistakes[i];
            time->append(qreal(i), f.taskSeconds[i]);
            told << QCoreApplication::translate("quiz::report::ReportWindow", "%1: %2 mistakes, mean time %3")
                        .arg(pack::printable(f.taskNames[i]), QString::number(f.taskMistakes[i]),
                             results::minutesAndSeconds(int(f.taskSeconds[i] + 0.5)));
        }
        for (qsizetype i = 0; i < f.itemMistakes.size(); ++i) {
            // Named by its right name where the runs keep it; runs kept before they did give its place.
            const QString item = f.itemNames[i].isEmpty()
                ? QCoreApplication::translate("quiz::report::ReportWindow", "Final %1").arg(i + 1)
                : QCoreApplication::translate("quiz::report::ReportWindow", "Final: %1")
                      .arg(pack::printable(f.itemNames[i]));
            categories << item;
            *mistakes << f.itemMistakes[i];
            told << QCoreApplication::translate("quiz::report::ReportWindow", "%1: %2 mistakes")
                        .arg(item, QString::number(f.itemMistakes[i]));
        }
        m_chart->setAccessibleDescription(told.join(QStringLiteral("; ")));
        auto *bars = new QBarSeries;
        bars->append(mistakes);
        chart->addSeries(bars);
        chart->addSeries(time);
        auto *across = new QBarCategoryAxis;
        across->setTruncateLabels(false); // a task is named whole, on more lines where it is long
        m_categories = categories; // laid out on lines once the chart's room is known
        chart->addAxis(across, Qt::AlignBottom);
        bars->attachAxis(across);
        time->attachAxis(across);
        // A scale from nought, so that the heights compare as the numbers do.
        const auto scale = [&](QAbstractSeries *series, const QString &title, Qt::Alignment side, double largest) {
            // Whole steps: a tick between two whole numbers would read as one of them twice.
            const results::Scale whole = results::wholeScale(largest);
            auto *axis = new QValueAxis;
            axis->setLabelFormat(QStringLiteral("%d"));
            axis->setTitleText(title);
            chart->addAxis(axis, side);
            series->attachAxis(axis);
            axis->setRange(0, double(whole.top));
            axis->setTickCount(int(whole.top / whole.step) + 1);
        };
        double most = 0, longest = 0;
        for (const qint64 n : f.taskMistakes + f.itemMistakes)
            most = std::max(most, double(n));
        for (const double t : f.taskSeconds)
            longest = std::max(longest, t);
        scale(bars, QCoreApplication::translate("quiz::results::Report", "Mistakes"), Qt::AlignLeft, most);
        scale(time, QCoreApplication::translate("quiz::report::ReportWindow", "Seconds"), Qt::AlignRight, longest);
        chart->setTitle(QCoreApplication::translate("quiz::results::Report", "Where the class struggled"));
    }
    if (index < 0)
        m_spread->clear();
    QChart *old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
    // The bars' room changes with the window's width: their names are laid out anew.
    connect(chart, &QChart::plotAreaChanged, this, &ReportWindow::wrapCategories);
    wrapCategories();
    m_pupils->resizeColumnsToContents();
    m_pupils->sortByColumn(0, Qt::AscendingOrder);
    m_sortBy->setCurrentIndex(0);
}

void ReportWindow::wrapCategories()
{
    QChart *chart = m_chart->chart();
    auto *across = qobject_cast<QBarCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
    if (!across || m_categories.isEmpty())
        return;
    // Before the chart is first laid out, its view's width stands for its plot's.
    const qreal plot = chart->plotArea().width() > 0 ? chart->plotArea().width() : m_chart->width();
    const QFontMetricsF metrics(across->labelsFont());
    // A letter's room between neighbours; never narrower than a few letters, where a quiz has very many tasks.
    const qreal width =
        std::max(plot / qreal(m_categories.size()) - metrics.averageCharWidth(), 4 * metrics.averageCharWidth());
    QStringList labels;
    for (const QString &name : m_categories) {
        QStringList lines = wrappedLines(name, metrics, width);
        // As rich text, so that a label may take more lines; the name is a run file's text: escaped, it is only text.
        for (QString &line : lines)
            line = line.toHtmlEscaped();
        labels << lines.join(QStringLiteral("<br>"));
    }
    if (labels != across->categories())
        across->setCategories(labels);
}

RunDetail *ReportWindow::showRun(const QModelIndex &index)
{
    const int quiz = quizShown();
    if (quiz < 0 || !index.isValid())
        return nullptr;
    const QVariant at = m_model->index(index.row(), 0).data(kRunRole);
    const auto &runs = m_folder.quizzes[quiz].runs;
    if (!at.isValid() || at.toLongLong() < 0 || at.toLongLong() >= runs.size())
        return nullptr;
    // One run shown at a time: the one before gives way.
    delete findChild<RunDetail *>();
    auto *detail = new RunDetail(runs[at.toLongLong()], this);
    m_detailFile = runFile(index.row());
    detail->setAttribute(Qt::WA_DeleteOnClose);
    detail->show();
    return detail;
}

QByteArray ReportWindow::chartPng() const
{
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    m_chart->grab().save(&out, "PNG");
    return png;
}

std::unique_ptr<QTextDocument> ReportWindow::pages(const QPagedPaintDevice &device) const
{
    const std::optional<QByteArray> html = report(QStringLiteral("html"));
    if (!html)
        return nullptr;
    // A text document finds a picture by its address: the chart's is the data the HTML names it by.
    auto document = std::make_unique<QTextDocument>();
    const QByteArray png = chartPng();
    const QString chartAddress = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    document->addResource(QTextDocument::ImageResource, QUrl(chartAddress), QImage::fromData(png, "PNG"));
    document->setHtml(QString::fromUtf8(*html));
    // Laid out on the device's pages, at the screen's resolution that a picture's size is given in (else the text
    // document would keep margins of its own inside the page's). A page is narrower than the window the chart was
    // drawn in: the chart is made as wide as the text, and each table, which a text document lays out as narrow as
    // it can, breaking words, takes the whole width.
    document->setPageSize(device.pageLayout().paintRect(QPageLayout::Inch).size() * kDocumentDpi);
    const qreal pagePixels = document->pageSize().width() * 0.9;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QImage picture = QImage::fromData(png, "PNG");
            if (!image.isValid() || image.name() != chartAddress || picture.width() <= pagePixels)
                continue;
            image.setWidth(pagePixels);
            image.setHeight(pagePixels * picture.height() / picture.width());
            QTextCursor cursor(document.get());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat format = table->format();
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
    document->setMetaInformation(QTextDocument::DocumentTitle,
                                 QCoreApplication::translate("quiz::results::Report", "Results: %1")
                                     .arg(m_folder.quizzes[quizShown()].title));
    return document;
}

std::optional<QByteArray> ReportWindow::report(const QString &suffix) const
{
    const int index = quizShown();
    if (index < 0)
        return std::nullopt;
    const results::QuizRuns &quiz = m_folder.quizzes[index];
    if (suffix == u"csv")
        return results::csv(quiz);
    if (suffix == u"html")
        return results::html(quiz, m_folder.skipped, chartPng());
    if (suffix != u"pdf")
        return std::nullopt;
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        pageDefaults(writer);
        const std::unique_ptr<QTextDocument> document = pages(writer);
        writer.setTitle(document->metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QCoreApplication::applicationName());
        document->print(&writer);
    }
    return pdf;
}

std::optional<QString> ReportWindow::saveAs(const QString &base, const QStringList &suffixes)
{
    for (const QString &suffix : suffixes) {
        const std::optional<QByteArray> data = report(suffix);
        if (!data)
            return QCoreApplication::translate("quiz::report::ReportWindow", "there are no runs to save");
        if (auto failed = saveFile(base + u'.' + suffix, *data))
            return failed;
    }
    return std::nullopt;
}

void ReportWindow::printChosen()
{
    const int index = quizShown();
    if (index < 0) {
        statusBar()->showMessage(
            QCoreApplication::translate("quiz::report::ReportWindow", "There are no runs to print."), 8000);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    pageDefaults(printer);
    printer.setDocName(QCoreApplication::translate("quiz::results::Report", "Results: %1")
                           .arg(m_folder.quizzes[index].title));
    printer.setCreator(QCoreApplication::applicationName());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Laid out on the paper the teacher chose.
    pages(printer)->print(&printer);
}

bool ReportWindow::mayReplace(const QString &base, const QStringList &suffixes)
{
    const QStringList there = taken(base, suffixes);
    if (there.isEmpty())
        return true;
    QMessageBox question(QMessageBox::Question,
                         QCoreApplication::translate("quiz::report::ReportWindow", "Replace the files?"),
                         QCoreApplication::translate("quiz::report::ReportWindow",
                                                     "The folder %1 already holds %2. Replace with the new report?")
                             .arg(pack::printable(QDir::toNativeSeparators(QFileInfo(base).absolutePath())),
                                  pack::printable(there.join(QStringLiteral(", ")))),
                         QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("ReplaceQuestion"));
    QPushButton *replace = question.addButton(
        QCoreApplication::translate("quiz::report::ReportWindow", "&Replace"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("Replace"));
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    return question.clickedButton() == replace;
}

void ReportWindow::saveChosen(const Saving &saving)
{
    // The dialog would ask only of the one file named in it, and not at all when the name has no suffix; the files
    // written are the suffixes', so the question is asked here, of each of them.
    const auto words = [](const char *text) {
        return QCoreApplication::translate("quiz::report::ReportWindow", text);
    };
    QString path = QFileDialog::getSaveFileName(this, words(saving.title), {}, words(saving.filter), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    for (const QString &suffix : saving.suffixes)
        if (path.endsWith(u'.' + suffix, Qt::CaseInsensitive))
            path.chop(suffix.size() + 1);
    if (!mayReplace(path, saving.suffixes))
        return;
    if (const auto failed = saveAs(path, saving.suffixes))
        QMessageBox::warning(this, QCoreApplication::translate("quiz::report::ReportWindow", "The report is not saved"),
                             *failed);
    else
        statusBar()->showMessage(words(saving.done).arg(pack::printable(QDir::toNativeSeparators(path))), 8000);
}

} // namespace quiz::report
