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
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTextDocument>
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

// The names base's files take that are there already, a link or anything else.
QStringList taken(const QString &base)
{
    QStringList out;
    for (const char *suffix : {".csv", ".html"}) {
        const QFileInfo file(base + QLatin1String(suffix));
        if (file.exists() || file.isSymLink())
            out << file.fileName();
    }
    return out;
}

// A category's name as the chart's axis shows it (as rich text, so that it may take more lines): on lines of a few
// words each, a word longer than a line broken with a hyphen, so that a long name is shown whole and never cut short.
// The name is a run file's text: escaped, it is only text.
QString wrapped(const QString &name)
{
    constexpr qsizetype kLine = 12; // characters, as many as fit under a bar of a quiz with many tasks
    QStringList lines;
    for (QString word : name.split(u' ', Qt::SkipEmptyParts)) {
        while (word.size() > kLine) {
            const QString part = results::keptText(word, kLine - 1); // never half of a character
            lines << part + u'-';
            word.remove(0, part.size());
        }
        if (!lines.isEmpty() && !lines.back().endsWith(u'-') && lines.back().size() + 1 + word.size() <= kLine)
            lines.back() += u' ' + word;
        else
            lines << word;
    }
    for (QString &line : lines)
        line = line.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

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
    layout->addWidget(m_heading);
    layout->addLayout(top);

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
    connect(saveButton, &QPushButton::clicked, this, &ReportWindow::saveChosen);
    connect(readAgain, &QPushButton::clicked, this, &ReportWindow::reload);
    auto *again = new QAction(this);
    again->setShortcut(QKeySequence::Refresh);
    connect(again, &QAction::triggered, this, &ReportWindow::reload);
    addAction(again);
    auto *saving = new QAction(this);
    saving->setShortcut(QKeySequence::Save);
    connect(saving, &QAction::triggered, this, &ReportWindow::saveChosen);
    addAction(saving);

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
        m_pupils->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
        m_pupils->horizontalScrollBar()->setValue(across);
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
    QStringList columns{QCoreApplication::translate("quiz::results::Report", "Name"),
                        QCoreApplication::translate("quiz::results::Report", "Class"),
                        QCoreApplication::translate("quiz::results::Report", "Time")};
    columns << results::kindHeadings() << QCoreApplication::translate("quiz::results::Report", "Finished")
            << results::versionHeading();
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
                                cell(QString::number(k.answers), k.answers), cell(results::finishedText(r), r.end),
                                cell(pack::printable(results::version(r.checksum)), results::version(r.checksum))});
        }
        const results::Figures f = results::figures(quiz);
        QStringList categories;
        auto *mistakes = new QBarSet(QCoreApplication::translate("quiz::results::Report", "Mistakes"));
        auto *time = new QLineSeries;
        time->setName(QCoreApplication::translate("quiz::report::ReportWindow", "Mean time, seconds"));
        // What the chart shows, told in words too: a screen reader cannot read bars.
        QStringList told;
        for (qsizetype i = 0; i < f.taskSeconds.size(); ++i) {
            categories << wrapped(pack::printable(f.taskNames[i]));
            *mistakes << f.taskMistakes[i];
            time->append(qreal(i), f.taskSeconds[i]);
            told << QCoreApplication::translate("quiz::report::ReportWindow", "%1: %2 mistakes, mean time %3")
                        .arg(pack::printable(f.taskNames[i]), QString::number(f.taskMistakes[i]),
                             results::minutesAndSeconds(int(f.taskSeconds[i] + 0.5)));
        }
        for (qsizetype i = 0; i < f.itemMistakes.size(); ++i) {
            const QString item = QCoreApplication::translate("quiz::report::ReportWindow", "Final %1").arg(i + 1);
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
        across->append(categories);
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
    QChart *old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
    m_pupils->resizeColumnsToContents();
    m_pupils->sortByColumn(0, Qt::AscendingOrder);
    m_sortBy->setCurrentIndex(0);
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

std::optional<QByteArray> ReportWindow::report(const QString &suffix) const
{
    const int index = quizShown();
    if (index < 0)
        return std::nullopt;
    const results::QuizRuns &quiz = m_folder.quizzes[index];
    if (suffix == u"csv")
        return results::csv(quiz);
    if (suffix != u"html" && suffix != u"pdf")
        return std::nullopt;
    const QByteArray png = chartPng();
    const QByteArray html = results::html(quiz, m_folder.skipped, png);
    if (suffix == u"html")
        return html;
    // The same HTML, laid out on A4 pages. A text document finds a picture by its address: the chart's is the data
    // the HTML names it by.
    QTextDocument document;
    const QString chartAddress = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    document.addResource(QTextDocument::ImageResource, QUrl(chartAddress), QImage::fromData(png, "PNG"));
    document.setHtml(QString::fromUtf8(html));
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QCoreApplication::translate("quiz::results::Report", "Results: %1").arg(quiz.title));
        writer.setCreator(QCoreApplication::applicationName());
        document.print(&writer);
    }
    return pdf;
}

std::optional<QString> ReportWindow::saveAs(const QString &base)
{
    const int index = quizShown();
    if (index < 0)
        return QCoreApplication::translate("quiz::report::ReportWindow", "there are no runs to save");
    const results::QuizRuns &quiz = m_folder.quizzes[index];
    if (auto failed = saveFile(base + QStringLiteral(".csv"), results::csv(quiz)))
        return failed;
    return saveFile(base + QStringLiteral(".html"), results::html(quiz, m_folder.skipped, chartPng()));
}

bool ReportWindow::mayReplace(const QString &base)
{
    const QStringList there = taken(base);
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

void ReportWindow::saveChosen()
{
    // The dialog would ask only of the one file named in it, and not at all when the name has no suffix; two files
    // are written, so the question is asked here, of both.
    QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("quiz::report::ReportWindow", "Save the report as CSV and HTML"), {},
        QCoreApplication::translate("quiz::report::ReportWindow", "Table and report (*.csv *.html)"), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    for (const char *suffix : {".csv", ".html"})
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            path.chop(int(std::strlen(suffix)));
    if (!mayReplace(path))
        return;
    if (const auto failed = saveAs(path))
        QMessageBox::warning(this, QCoreApplication::translate("quiz::report::ReportWindow", "The report is not saved"),
                             *failed);
    else
        statusBar()->showMessage(QCoreApplication::translate("quiz::report::ReportWindow", "Saved %1.csv and %1.html")
                                     .arg(pack::printable(QDir::toNativeSeparators(path))),
                                 8000);
}

} // namespace quiz::report
