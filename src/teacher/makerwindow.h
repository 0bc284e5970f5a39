// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quiz maker: a teacher makes a pack with the mouse. Tasks come from
// photographs, each fragment is a rectangle drawn on its photograph, the
// names and the answer are typed and chosen, and the task is shown as the
// pupil will see it. The pack's problems are listed as the teacher works,
// and the pack is tried on the quiz's own screens without being saved.

#include "teacher/document.h"
#include "pack/pack.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QTabWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace quiz::maker {

class ListPanel;
class PhotoView;
class QuizSettings;

class MakerWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs the quiz screens on a pack, which lives as long as they do.
    using TryOut = std::function<void(std::unique_ptr<pack::Pack>)>;
    // Checks of a pack that loads beyond the loader's own, such as texts its screens cut off.
    using Check = std::function<std::vector<pack::Problem>(const pack::Pack &)>;
    explicit MakerWindow(TryOut tryOut = {}, Check check = {});
    ~MakerWindow() override;

    Document &document() { return m_document; }

    // Opens the pack at path for making; nothing, or why not: its problems
    // as printable lines, one a problem, as many as a window lists.
    std::optional<QString> open(const QString &path);
    // The same, and if it cannot be opened, tells the teacher why.
    bool openOrSay(const QString &path);
    // A new quiz, to be saved at path when the teacher saves it.
    void startNew(const QString &path = {});
    // Adds a task made from the picture file at path, or gives why a pack would refuse it.
    std::optional<QString> addTask(const QString &path);
    // Adds a final test item showing the picture file at path; the same.
    std::optional<QString> addItem(const QString &path);
    // Adds what the clipboard holds, a picture or picture files, as a
    // dropped picture is added; tells the teacher of those it refuses.
    void paste();
    // Saves as the .iqpack file or into the folder at path; nothing, or why not. A final test answer the quiz
    // would refuse is never saved: the teacher mends it first.
    std::optional<QString> saveAs(const QString &path, bool folder);
    // The problem of the draft that keeps it from being saved, if any.
    std::optional<pack::Problem> unsaveable() const;
    // Saves at path as "Save As" does, telling the teacher of a failure. A quiz saved or opened before is first asked
    // about: the same quiz (its id kept, its runs reported with the ones before) or a copy of its own (a new id).
    // Whether it was saved.
    bool saveElsewhere(const QString &path, bool folder);

    // -1 for the final test's page.
    int currentTask() const;
    void showTask(int index); // -1: the final test
    int currentItem() const;
    PhotoView *photo() const { return m_photo; }
    // The pack's problems as the panel lists them.
    const std::vector<pack::Problem> &problems() const { return m_problems; }
    // Checks the pack and shows it now rather than after the teacher's pause.
    void refreshNow();
    // The pack being made, loaded as the quiz loads it: one task of it, or the whole.
    pack::Loaded loadForTrying(std::optional<int> task) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // The quiz's settings in a dialog of their own, open until the teacher closes it.
    QuizSettings *openSettings();

private:
    void buildMenus();
    QWidget *buildTaskList();
    QWidget *buildTaskPage();
    QWidget *buildFinalPage();
    QWidget *buildTaskDetails();
    QWidget *buildQuizTexts();
    // Places the window within the screen's free area, as large as it may be up to its own size.
    void placeOnScreen();

    // The widgets show the draft as it now is.
    void showDraft();
    void showPreview();
    void showProblems();
    void goToProblem(int row);
    // The draft with one change made to it, through the undo stack.
    template <typename Edit>
    void edit(const QString &what, Edit change, Merge merge = Merge::None, int part = 0);

    // Asks for picture files and adds each by add, telling the teacher of those it refuses.
    void choosePictures(const QString &title, std::optional<QString> (MakerWindow::*add)(const QString &));
    // A picture's bytes added as a new task's photograph, or as a final test
    // item; fileName is the name it came by.
    std::optional<QString> addTaskFrom(const QString &fileName, const QByteArray &bytes);
    std::optional<QString> addItemFrom(const QString &fileName, const QByteArray &bytes);
    // The picture file at path read and added so, as an item or a task.
    std::optional<QString> addFromFile(const QString &path, bool item);
    // Where a picture dropped or pasted goes: to the final test while its page is shown, else to a new task.
    bool picturesToFinalTest() const;
    // The picture files at urls added so, telling the teacher of those refused.
    void addFiles(const QList<QUrl> &urls);
    // The caption field shows the chosen fragment's.
    void showCaption();
    void addFragment();
    void removeFragment();
    void deleteChosen();
    void tryOut(bool wholeQuiz);
    // Why the draft may not be saved, shown to the teacher with the problem's place; false when it may.
    bool refusedSaving();
    bool save();
    bool saveAsFile();
    bool saveAsFolder();
    bool saveWithMessage(const QString &path, bool folder);
    void openChosen();
    void newQuiz();
    // Whether the work may be left: saved, or the teacher says so.
    bool mayLeave();
    void updateTitle();
    void warn(const QString &title, const QString &text);

    Document m_document;
    TryOut m_tryOut;
    Check m_check;
    QString m_folderAllowed; // a folder with other files the teacher agreed to save into
    bool m_pathIsFolder = false;

    ListPanel *m_taskPanel = nullptr;
    ListPanel *m_itemPanel = nullptr;
    QListWidget *m_tasks = nullptr;
    QStackedWidget *m_pages = nullptr;
    PhotoView *m_photo = nullptr;
    PhotoView *m_pupilView = nullptr; // the task as the pupil sees it, shown only
    QTabWidget *m_views = nullptr;
    QLineEdit *m_caption = nullptr;
    // The quiz's own texts, by the key of the pack each sets: "title", "mark", "results/title"…
    std::vector<std::pair<QString, QLineEdit *>> m_quizTexts;
    // The last photograph drawn for the drawing, and what it was drawn from.
    QByteArray m_drawnFrom;
    QPixmap m_drawn;
    QLabel *m_photoNote = nullptr;
    QWidget *m_details = nullptr;
    QListWidget *m_fragments = nullptr;
    QPlainTextEdit *m_names = nullptr;
    QComboBox *m_answer = nullptr;
    QListWidget *m_items = nullptr;
    QLineEdit *m_itemAnswer = nullptr;
    QPlainTextEdit *m_otherAnswers = nullptr; // the chosen picture's further right answers, one a line
    QLabel *m_itemPicture = nullptr;
    QListWidget *m_problemList = nullptr;
    QLabel *m_problemsHeading = nullptr;

    std::vector<pack::Problem> m_problems;
    std::unique_ptr<pack::Pack> m_checked; // the whole quiz as last checked, while it is unchanged and loads
    QTimer m_checkLater;
    bool m_showing = false; // the widgets are being set from the draft
    int m_task = 0; // the task shown, or -1 for the final test
};

} // namespace quiz::maker
