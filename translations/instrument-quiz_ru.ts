<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>quiz::app::CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показывает версию.</translation>
    </message>
    <message>
        <source>Every step can be taken with the keyboard alone: Tab and Shift+Tab move between elements; Space or Enter presses a button, picks a piece or checks a name, and the focus goes on to where the next key is wanted; Alt+Down opens the list of names, typing a name&apos;s first letters finds it and Enter takes it; in the final test, type each name and press Enter.</source>
        <translation>Каждый шаг можно сделать одной клавиатурой: Tab и Shift+Tab переходят между элементами; Space или Enter нажимает кнопку, берёт кусочек или проверяет название, и фокус переходит туда, где ждут следующую клавишу; Alt+Down открывает список названий, набор первых букв названия находит его, а Enter выбирает; в итоговом тесте наберите каждое название и нажмите Enter.</translation>
    </message>
    <message>
        <source>Runs the teacher&apos;s quiz PACK: a folder or an .iqpack file.</source>
        <translation>Запускает викторину учителя из пакета PACK: папки или файла .iqpack.</translation>
    </message>
    <message>
        <source>Checks the quiz PACK (a folder or an .iqpack file) and lists its problems.</source>
        <translation>Проверяет пакет викторины PACK (папку или файл .iqpack) и перечисляет его ошибки.</translation>
    </message>
    <message>
        <source>Writes the built-in quiz as a pack: as the new file PACK when its name ends in .iqpack, else into the new folder PACK.</source>
        <translation>Записывает встроенную викторину как пакет: в новый файл PACK, если его имя оканчивается на .iqpack, иначе в новую папку PACK.</translation>
    </message>
    <message>
        <source>Picture quiz on measuring instruments for school physics.</source>
        <translation>Викторина по картинкам об измерительных приборах для школьной физики.</translation>
    </message>
    <message>
        <source>Runs that pack, as --pack PACK does.</source>
        <translation>Запускает этот пакет, как --pack PACK.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Справка: --help.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1; give one pack, a folder or an .iqpack file</source>
        <translation>Лишний аргумент: %1; укажите один пакет: папку или файл .iqpack</translation>
    </message>
    <message>
        <source>an empty argument names no pack; give a folder or an .iqpack file</source>
        <translation>пустой аргумент не называет пакет; укажите папку или файл .iqpack</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [PACK]</source>
        <translation>Использование: %1 [параметры] [PACK]</translation>
    </message>
    <message>
        <source>--pack, --check-pack, --export-pack and a bare PACK name one pack, once</source>
        <translation>--pack, --check-pack, --export-pack и просто PACK называют один пакет, и только один раз</translation>
    </message>
    <message>
        <source>%1: no display to show the quiz on; start it from a desktop session.
</source>
        <translation>%1: нет экрана, на котором показать викторину; запустите её из сеанса рабочего стола.
</translation>
    </message>
    <message>
        <source>a Qt option took %1 as its value</source>
        <translation>параметр Qt взял %1 как своё значение</translation>
    </message>
    <message>
        <source>Opens the quiz maker: on the pack PACK when one is given (a folder or an .iqpack file; a new quiz is saved there when it does not exist yet), or on a new quiz.</source>
        <translation>Открывает конструктор викторины: с пакетом PACK, если он указан (папка или файл .iqpack; если его ещё нет, новая викторина будет сохранена туда), или с новой викториной.</translation>
    </message>
    <message>
        <source>--edit takes its pack as a bare PACK, and no other pack option</source>
        <translation>--edit принимает пакет просто как PACK, без других параметров пакета</translation>
    </message>
    <message>
        <source>Shows how the class did: the runs kept in the folder DIR, as a table of pupils and a chart of where they struggled, to save as CSV and HTML.</source>
        <translation>Показывает, как справился класс: прохождения из папки DIR — таблицей учеников и диаграммой трудных мест, с сохранением в CSV и HTML.</translation>
    </message>
    <message>
        <source>--report names one results folder, and nothing else</source>
        <translation>--report называет одну папку с результатами, и больше ничего</translation>
    </message>
    <message>
        <source>--results names one folder, for a run of the quiz</source>
        <translation>--results называет одну папку, для прохождения викторины</translation>
    </message>
    <message>
        <source>--fullscreen is for a run of the quiz</source>
        <translation>--fullscreen — для прохождения викторины</translation>
    </message>
    <message>
        <source>Every screen of the quiz fills the display, drawn larger as a whole so that it fits: for a projector, a whiteboard or a pupil who needs larger pictures. Closing a window still ends the program.</source>
        <translation>Каждый экран викторины занимает весь дисплей и целиком увеличен так, чтобы поместиться: для проектора, интерактивной доски или ученика, которому нужны картинки крупнее. Закрытие окна по-прежнему завершает программу.</translation>
    </message>
    <message>
        <source>Keeps each pupil&apos;s run in the folder DIR, such as a class&apos;s shared folder: the pupil&apos;s name and class are asked first; the run&apos;s one file is written then, marked unfinished, and again after each task, each final answer checked and at the results screen.</source>
        <translation>Записывает прохождение каждого ученика в папку DIR, например в общую папку класса: сначала спрашиваются имя и класс ученика; файл прохождения записывается сразу, с пометкой «не закончено», и заново после каждого задания, каждого проверенного ответа итогового теста и на экране результатов.</translation>
    </message>
    <message>
        <source>With --report DIR: writes the report into the new file FILE instead of showing it, as CSV, HTML or PDF by the name&apos;s ending (.csv, .html, .pdf), and ends; a file already there is not replaced.</source>
        <translation>Вместе с --report DIR: записывает отчёт в новый файл FILE вместо того, чтобы показать его, — в CSV, HTML или PDF по окончанию имени (.csv, .html, .pdf) — и завершается; уже существующий файл не заменяется.</translation>
    </message>
    <message>
        <source>--save names one new file, for --report DIR</source>
        <translation>--save называет один новый файл для --report DIR</translation>
    </message>
    <message>
        <source>With --save: writes the report of the quiz TEXT names (its id or version, or the start of one, or its title exactly) rather than of the quiz with the most runs.</source>
        <translation>С --save: записывает отчёт о викторине, которую называет TEXT (её опознавательный знак или версия, или их начало, или точно её название), а не о викторине с наибольшим числом прохождений.</translation>
    </message>
    <message>
        <source>--quiz names one quiz, for --report DIR --save FILE</source>
        <translation>--quiz называет одну викторину, для --report DIR --save FILE</translation>
    </message>
    <message>
        <source>With --pack, when the pack shuffles: shows the names lists, loose pieces and tasks in the orders drawn from N (0 to 4294967295), as the run that kept that seed in its file showed them. Without it, each run draws its own.</source>
        <translation>С --pack, если викторина перемешивает: показывает списки названий, свободные кусочки и задания в том порядке, который получается из числа N (от 0 до 4294967295), — так, как их показало прохождение, сохранившее это число в своём файле. Без него каждое прохождение выбирает своё.</translation>
    </message>
    <message>
        <source>--seed gives one seed, for a run of --pack PACK</source>
        <translation>--seed задаёт одно число, для прохождения --pack ПАКЕТ</translation>
    </message>
    <message>
        <source>--seed %1 is not a seed; give a whole number from 0 to 4294967295</source>
        <translation>--seed %1 — не число для перемешивания; нужно целое число от 0 до 4294967295</translation>
    </message>
</context>
<context>
    <name>quiz::app::Packs</name>
    <message>
        <source>%1: the pack can be run: %2, %3</source>
        <translation>%1: пакет можно запустить: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s)</source>
        <translation>
            <numerusform>%n задание</numerusform>
            <numerusform>%n задания</numerusform>
            <numerusform>%n заданий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) in the final test</source>
        <translation>
            <numerusform>%n вопрос в итоговом тесте</numerusform>
            <numerusform>%n вопроса в итоговом тесте</numerusform>
            <numerusform>%n вопросов в итоговом тесте</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the pack cannot be run until the errors above are mended</source>
        <translation>%1: пакет нельзя запустить, пока не исправлены ошибки выше</translation>
    </message>
    <message>
        <source>instrument-quiz: the pack in %1 cannot be run; instrument-quiz --check-pack %1 lists what to mend</source>
        <translation>instrument-quiz: пакет %1 нельзя запустить; instrument-quiz --check-pack %1 перечислит, что исправить</translation>
    </message>
</context>
<context>
    <name>quiz::app::RefusedPackWindow</name>
    <message>
        <source>The quiz cannot be started</source>
        <translation>Викторину нельзя начать</translation>
    </message>
    <message>
        <source>The quiz in %1 cannot be run until the errors below are mended. instrument-quiz --check-pack %1 lists them too.</source>
        <translation>Викторину из %1 нельзя запустить, пока не исправлены ошибки ниже. instrument-quiz --check-pack %1 тоже их перечислит.</translation>
    </message>
    <message>
        <source>Problems of the quiz</source>
        <translation>Ошибки викторины</translation>
    </message>
</context>
<context>
    <name>quiz::app::Report</name>
    <message>
        <source>%1: give a file name ending in .csv, .html or .pdf</source>
        <translation>%1: укажите имя файла с окончанием .csv, .html или .pdf</translation>
    </message>
    <message>
        <source>no runs are kept in %1</source>
        <translation>в %1 нет сохранённых прохождений</translation>
    </message>
    <message>
        <source>%1 exists already; give the name of a new file</source>
        <translation>%1 уже существует; укажите имя нового файла</translation>
    </message>
    <message>
        <source>%1 (id %2; versions %3)</source>
        <translation>%1 (знак %2; версии %3)</translation>
    </message>
    <message>
        <source>no quiz in %1 is named &quot;%2&quot;</source>
        <translation>в %1 нет викторины, которую называет «%2»</translation>
    </message>
    <message>
        <source>more than one quiz in %1 is named &quot;%2&quot;; give more of its id or version</source>
        <translation>в %1 больше одной викторины, которую называет «%2»; дайте больше знаков её опознавательного знака или версии</translation>
    </message>
    <message>
        <source>; the quizzes there: %1</source>
        <translation>; викторины там: %1</translation>
    </message>
</context>
<context>
    <name>quiz::app::RunRecorder</name>
    <message>
        <source>The result is not kept: %1</source>
        <translation>Результат не сохранён: %1</translation>
    </message>
</context>
<context>
    <name>quiz::app::TextCheck</name>
    <message>
        <source>&quot;%1&quot; needs %2 pixels %3 in its font, and its element leaves %4; the pupil sees it cut off; allowed: a shorter text or a larger element</source>
        <translation>«%1» занимает в своём шрифте %2 точек %3, а его элемент даёт %4; ученик увидит его обрезанным; можно: текст короче или элемент больше</translation>
    </message>
    <message>
        <source>across</source>
        <translation>по ширине</translation>
    </message>
    <message>
        <source>down</source>
        <translation>по высоте</translation>
    </message>
</context>
<context>
    <name>quiz::maker::Maker</name>
    <message>
        <source>The quiz cannot be opened</source>
        <translation>Викторину нельзя открыть</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG)</source>
        <translation>Картинки (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>«%1» не читается: %2</translation>
    </message>
    <message>
        <source>Problems of the quiz</source>
        <translation>Ошибки викторины</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Новая викторина</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Save as a &amp;Folder…</source>
        <translation>Сохранить в &amp;папку…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Викторина</translation>
    </message>
    <message>
        <source>Add a &amp;Task…</source>
        <translation>Добавить &amp;задание…</translation>
    </message>
    <message>
        <source>Add a Final Test &amp;Picture…</source>
        <translation>Добавить &amp;картинку в итоговый тест…</translation>
    </message>
    <message>
        <source>&amp;Try This Task</source>
        <translation>&amp;Проверить задание</translation>
    </message>
    <message>
        <source>Try the &amp;Whole Quiz</source>
        <translation>Проверить &amp;всю викторину</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Задания</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Add a Task…</source>
        <translation>Добавить задание…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Удалить задание</translation>
    </message>
    <message>
        <source>The task as the pupil sees it</source>
        <translation>Задание, каким его видит ученик</translation>
    </message>
    <message>
        <source>Drag on the photograph to draw a fragment. Arrows move the chosen fragment, Ctrl with arrows resizes it, Shift makes the steps larger, Page Up and Page Down choose another, Insert adds one, Delete removes it.</source>
        <translation>Протяните мышью по фотографии, чтобы нарисовать фрагмент. Стрелки двигают выбранный фрагмент, Ctrl со стрелками меняет его размер, Shift делает шаги крупнее, Page Up и Page Down выбирают другой, Insert добавляет фрагмент, Delete удаляет.</translation>
    </message>
    <message>
        <source>Change fragments</source>
        <translation>Изменить фрагменты</translation>
    </message>
    <message>
        <source>Final test: the &amp;pictures the pupil names by typing</source>
        <translation>Итоговый тест: &amp;картинки, названия которых ученик набирает</translation>
    </message>
    <message>
        <source>Final test pictures</source>
        <translation>Картинки итогового теста</translation>
    </message>
    <message>
        <source>Add a Picture…</source>
        <translation>Добавить картинку…</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Удалить картинку</translation>
    </message>
    <message>
        <source>Its &amp;answer, as the pupil types it (lower case):</source>
        <translation>Её &amp;ответ, как его набирает ученик (строчными буквами):</translation>
    </message>
    <message>
        <source>Answer for the chosen picture</source>
        <translation>Ответ для выбранной картинки</translation>
    </message>
    <message>
        <source>Type an answer</source>
        <translation>Набрать ответ</translation>
    </message>
    <message>
        <source>F&amp;ragments</source>
        <translation>&amp;Фрагменты</translation>
    </message>
    <message>
        <source>Fragments</source>
        <translation>Фрагменты</translation>
    </message>
    <message>
        <source>Add Fragment</source>
        <translation>Добавить фрагмент</translation>
    </message>
    <message>
        <source>Remove Fragment</source>
        <translation>Удалить фрагмент</translation>
    </message>
    <message>
        <source>&amp;Names in the list, one a line:</source>
        <translation>&amp;Названия в списке, по одному в строке:</translation>
    </message>
    <message>
        <source>Names in the list, one a line</source>
        <translation>Названия в списке, по одному в строке</translation>
    </message>
    <message>
        <source>Type names</source>
        <translation>Набрать названия</translation>
    </message>
    <message>
        <source>The right &amp;answer:</source>
        <translation>Правильный &amp;ответ:</translation>
    </message>
    <message>
        <source>The right answer</source>
        <translation>Правильный ответ</translation>
    </message>
    <message>
        <source>Choose the answer</source>
        <translation>Выбрать ответ</translation>
    </message>
    <message>
        <source>Task %1: %2</source>
        <translation>Задание %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Final test (%n pictures)</source>
        <translation>
            <numerusform>Итоговый тест (%n картинка)</numerusform>
            <numerusform>Итоговый тест (%n картинки)</numerusform>
            <numerusform>Итоговый тест (%n картинок)</numerusform>
        </translation>
    </message>
    <message>
        <source>Fragment %1 (%2 × %3)</source>
        <translation>Фрагмент %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>%1: no answer yet</source>
        <translation>%1: ответа пока нет</translation>
    </message>
    <message>
        <source>Drag on the photograph to draw its first fragment.</source>
        <translation>Протяните мышью по фотографии, чтобы нарисовать её первый фрагмент.</translation>
    </message>
    <message>
        <source>The task cannot be laid out yet; the problems below say why.</source>
        <translation>Задание пока нельзя разместить на экране; почему — сказано в ошибках ниже.</translation>
    </message>
    <message>
        <source>the quiz has no task yet; add one from a photograph</source>
        <translation>в викторине пока нет заданий; добавьте задание из фотографии</translation>
    </message>
    <message>
        <source>&amp;Problems: none; the quiz is ready to try and to save.</source>
        <translation>&amp;Ошибки: нет; викторину можно проверить и сохранить.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Problems: %n (a click shows where)</source>
        <translation>
            <numerusform>&amp;Ошибки: %n (щелчок покажет где)</numerusform>
            <numerusform>&amp;Ошибки: %n (щелчок покажет где)</numerusform>
            <numerusform>&amp;Ошибки: %n (щелчок покажет где)</numerusform>
        </translation>
    </message>
    <message>
        <source>a quiz has at most %1 tasks</source>
        <translation>в викторине может быть не больше %1 заданий</translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Добавить задание</translation>
    </message>
    <message>
        <source>a final test has at most %1 pictures</source>
        <translation>в итоговом тесте может быть не больше %1 картинок</translation>
    </message>
    <message>
        <source>Add a final test picture</source>
        <translation>Добавить картинку в итоговый тест</translation>
    </message>
    <message>
        <source>Photographs for new tasks</source>
        <translation>Фотографии для новых заданий</translation>
    </message>
    <message>
        <source>The picture is not taken</source>
        <translation>Картинка не принята</translation>
    </message>
    <message>
        <source>Pictures for the final test</source>
        <translation>Картинки для итогового теста</translation>
    </message>
    <message>
        <source>Remove a task</source>
        <translation>Удалить задание</translation>
    </message>
    <message>
        <source>Move a task</source>
        <translation>Передвинуть задание</translation>
    </message>
    <message>
        <source>Remove a final test picture</source>
        <translation>Удалить картинку итогового теста</translation>
    </message>
    <message>
        <source>Move a final test picture</source>
        <translation>Передвинуть картинку итогового теста</translation>
    </message>
    <message>
        <source>Remove a fragment</source>
        <translation>Удалить фрагмент</translation>
    </message>
    <message>
        <source>The quiz cannot run yet</source>
        <translation>Викторину пока нельзя запустить</translation>
    </message>
    <message>
        <source>Mend the errors listed under Problems first.</source>
        <translation>Сначала исправьте ошибки из списка «Ошибки».</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Save beside other files?</source>
        <translation>Сохранить рядом с другими файлами?</translation>
    </message>
    <message>
        <source>The folder %1 holds other files than the quiz&apos;s: %2. Save the quiz&apos;s files into it all the same? Nothing else in it is changed.</source>
        <translation>В папке %1 есть файлы, которые не относятся к викторине: %2. Всё равно сохранить в неё файлы викторины? Остальное в папке не изменится.</translation>
    </message>
    <message>
        <source>The quiz is not saved</source>
        <translation>Викторина не сохранена</translation>
    </message>
    <message>
        <source>It could not be saved to %1: %2. Your work is still open here; save it elsewhere.</source>
        <translation>Её не удалось сохранить в %1: %2. Ваша работа по-прежнему открыта здесь; сохраните её в другое место.</translation>
    </message>
    <message>
        <source>Save the quiz as one file</source>
        <translation>Сохранить викторину одним файлом</translation>
    </message>
    <message>
        <source>Quiz packs (*.iqpack)</source>
        <translation>Пакеты викторин (*.iqpack)</translation>
    </message>
    <message>
        <source>Save the quiz into a folder</source>
        <translation>Сохранить викторину в папку</translation>
    </message>
    <message>
        <source>Open a quiz</source>
        <translation>Открыть викторину</translation>
    </message>
    <message>
        <source>Quiz packs (*.iqpack *.json)</source>
        <translation>Пакеты викторин (*.iqpack *.json)</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>The quiz has changes that are not saved. Save them first?</source>
        <translation>В викторине есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Конструктор викторины</translation>
    </message>
    <message>
        <source>new quiz</source>
        <translation>новая викторина</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is made smaller, from %2 × %3 to %4 × %5 pixels: the quiz never shows it larger, and the pack stays small enough to send</source>
        <translation>«%1» уменьшена с %2 × %3 до %4 × %5 точек: крупнее викторина её не показывает, а пакет остаётся достаточно маленьким, чтобы его отправить</translation>
    </message>
    <message>
        <source>The quiz</source>
        <translation>Викторина</translation>
    </message>
    <message>
        <source>Tit&amp;le:</source>
        <translation>Н&amp;азвание:</translation>
    </message>
    <message>
        <source>The quiz&apos;s title</source>
        <translation>Название викторины</translation>
    </message>
    <message>
        <source>the quiz&apos;s name in the class&apos;s results</source>
        <translation>название викторины в результатах класса</translation>
    </message>
    <message>
        <source>&amp;Mark:</source>
        <translation>&amp;Метка:</translation>
    </message>
    <message>
        <source>The maker&apos;s mark in the corner of every screen</source>
        <translation>Метка автора в углу каждого экрана</translation>
    </message>
    <message>
        <source>none; your initials, if you like</source>
        <translation>нет; например, ваши инициалы</translation>
    </message>
    <message>
        <source>Results &amp;heading:</source>
        <translation>Заголовок &amp;итогов:</translation>
    </message>
    <message>
        <source>The results screen&apos;s heading</source>
        <translation>Заголовок последнего экрана</translation>
    </message>
    <message>
        <source>Fare&amp;well:</source>
        <translation>Напутс&amp;твие:</translation>
    </message>
    <message>
        <source>The results screen&apos;s farewell</source>
        <translation>Напутствие на последнем экране</translation>
    </message>
    <message>
        <source>E&amp;xit button:</source>
        <translation>Кнопка в&amp;ыхода:</translation>
    </message>
    <message>
        <source>The results screen&apos;s exit button</source>
        <translation>Кнопка выхода на последнем экране</translation>
    </message>
    <message>
        <source>Type the quiz&apos;s texts</source>
        <translation>Набрать тексты викторины</translation>
    </message>
    <message>
        <source>&amp;Paste a Picture</source>
        <translation>&amp;Вставить картинку</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ви&amp;д</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Крупнее</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Мельче</translation>
    </message>
    <message>
        <source>&amp;Fit the Photograph</source>
        <translation>&amp;Вписать фотографию</translation>
    </message>
    <message>
        <source>&amp;The Pupil&apos;s View</source>
        <translation>&amp;Как видит ученик</translation>
    </message>
    <message>
        <source>The task&apos;s photograph</source>
        <translation>Фотография задания</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Fit the photograph</source>
        <translation>Вписать фотографию</translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation>&amp;Разметка</translation>
    </message>
    <message>
        <source>As the p&amp;upil sees it</source>
        <translation>Как видит &amp;ученик</translation>
    </message>
    <message>
        <source>Capt&amp;ion on the chosen one&apos;s button:</source>
        <translation>Надпис&amp;ь на кнопке выбранного:</translation>
    </message>
    <message>
        <source>Caption on the chosen fragment&apos;s button</source>
        <translation>Надпись на кнопке выбранного фрагмента</translation>
    </message>
    <message>
        <source>the quiz&apos;s own</source>
        <translation>как в викторине</translation>
    </message>
    <message>
        <source>Type a caption</source>
        <translation>Набрать надпись</translation>
    </message>
    <message>
        <source>Drag on the photograph to draw a fragment, on a fragment to move it, on its handles to resize it. F6 shows the task as the pupil will see it.</source>
        <translation>Протяните мышью по фотографии, чтобы нарисовать фрагмент, по фрагменту — чтобы передвинуть его, по его маркерам — чтобы изменить размер. F6 показывает задание так, как его увидит ученик.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste</source>
        <translation>В буфере обмена нет картинки для вставки</translation>
    </message>
    <message>
        <source>Quiz &amp;Settings…</source>
        <translation>&amp;Настройки викторины…</translation>
    </message>
    <message>
        <source>Quiz Settings</source>
        <translation>Настройки викторины</translation>
    </message>
    <message>
        <source>Marks for the register</source>
        <translation>Оценка для журнала</translation>
    </message>
    <message>
        <source>A run&apos;s percentage is of the tasks and final test pictures done without a mistake. Each mark takes at least the percentage given; below the 3&apos;s, a 2.</source>
        <translation>Процент прохождения — доля заданий и картинок итогового теста, выполненных без ошибки. Каждая оценка ставится не ниже чем от указанного процента; ниже порога тройки — 2.</translation>
    </message>
    <message>
        <source>Least percentage for a %1</source>
        <translation>Наименьший процент для %1</translation>
    </message>
    <message>
        <source>A %1 from (by default %2 %):</source>
        <translation>%1 — от (по умолчанию %2 %):</translation>
    </message>
    <message>
        <source>&amp;Show the mark on the pupil&apos;s results screen</source>
        <translation>&amp;Показать оценку ученику на экране результатов</translation>
    </message>
    <message>
        <source>Show the mark on the pupil&apos;s results screen</source>
        <translation>Показать оценку ученику на экране результатов</translation>
    </message>
    <message>
        <source>Change the quiz&apos;s settings</source>
        <translation>Изменить настройки викторины</translation>
    </message>
    <message>
        <source>The same quiz, or a copy?</source>
        <translation>Та же викторина или копия?</translation>
    </message>
    <message>
        <source>Is &quot;%1&quot; to be the same quiz as &quot;%2&quot;, with changes, or a copy that is a quiz of its own?

The class report shows the runs of one quiz together in one table, whatever was changed in it between them; a copy&apos;s runs are shown apart.</source>
        <translation>Сохранить «%1» как ту же викторину, что и «%2», только изменённую, или как копию — отдельную викторину?

Отчёт о классе показывает прохождения одной викторины в одной таблице, что бы в ней ни менялось между ними; прохождения копии показываются отдельно.</translation>
    </message>
    <message>
        <source>The &amp;Same Quiz</source>
        <translation>&amp;Та же викторина</translation>
    </message>
    <message>
        <source>A &amp;Copy of Its Own</source>
        <translation>&amp;Копия — отдельная викторина</translation>
    </message>
    <message>
        <source>&amp;Other right answers, one a line (up to %1):</source>
        <translation>Дру&amp;гие верные ответы, по одному в строке (до %1):</translation>
    </message>
    <message>
        <source>Other right answers for the chosen picture</source>
        <translation>Другие верные ответы для выбранной картинки</translation>
    </message>
    <message>
        <source>none; such as a shorter name, or another spelling the pupil may type</source>
        <translation>нет; например, краткое название или другое написание, которое может набрать ученик</translation>
    </message>
    <message>
        <source>Type other answers</source>
        <translation>Набор других ответов</translation>
    </message>
    <message>
        <source>A final test answer is one the quiz would refuse: %1. Mend it first; the problem is listed under Problems.</source>
        <translation>Ответ итогового задания викторина не примет: %1. Сначала исправьте его; ошибка показана в списке ошибок.</translation>
    </message>
    <message>
        <source>Final test</source>
        <translation>Итоговое задание</translation>
    </message>
    <message>
        <source>A typed name is right when it is one of the picture&apos;s answers, letter for letter. These make the check kinder; е and ё and every other letter still count. Extra spaces are those at either end and more than one between words. With capital letters taken as small ones, the note to the pupil says any letters may be typed.</source>
        <translation>Набранное название верно, если оно буква в букву совпадает с одним из ответов к картинке. Эти настройки делают проверку мягче; е и ё и все остальные буквы по-прежнему различаются. Лишние пробелы — это пробелы по краям и больше одного между словами. Если заглавные и строчные буквы не различаются, в подсказке ученику сказано, что названия можно набирать любыми буквами.</translation>
    </message>
    <message>
        <source>(by default off)</source>
        <translation>(по умолчанию выключено)</translation>
    </message>
    <message>
        <source>Do not tell &amp;capital letters from small ones</source>
        <translation>Не различать &amp;заглавные и строчные буквы</translation>
    </message>
    <message>
        <source>Do not count e&amp;xtra spaces</source>
        <translation>Не &amp;считать лишние пробелы</translation>
    </message>
    <message>
        <source>Shuffling</source>
        <translation>Перемешивание</translation>
    </message>
    <message>
        <source>Each run draws an order of its own, so that neighbours in a computer room see different screens. The run&apos;s file keeps the number it was drawn from, with which the run can be shown again. What is right does not change with its place.</source>
        <translation>Каждое прохождение получает свой порядок, чтобы соседи в компьютерном классе видели разные экраны. Файл прохождения хранит число, из которого получен порядок: по нему прохождение можно показать снова. Верный ответ от места не меняется.</translation>
    </message>
    <message>
        <source>Shuffle the &amp;names in each task&apos;s list</source>
        <translation>Перемешивать &amp;названия в списке каждого задания</translation>
    </message>
    <message>
        <source>Shuffle the places of the loose &amp;pieces</source>
        <translation>Перемешивать места свободных &amp;кусочков</translation>
    </message>
    <message>
        <source>Shuffle the &amp;order of the tasks</source>
        <translation>Перемешивать поря&amp;док заданий</translation>
    </message>
    <message>
        <source>Results screen</source>
        <translation>Экран результатов</translation>
    </message>
    <message>
        <source>At the end the pupil sees the time taken. The list of mistakes adds each task and final test picture with a mistake, its right answer and what the pupil gave; it takes the place of the results screen&apos;s picture.</source>
        <translation>В конце ученик видит затраченное время. Разбор ошибок добавляет каждое задание и каждую картинку итогового теста с ошибкой, верный ответ и ответ ученика; он занимает место картинки экрана результатов.</translation>
    </message>
    <message>
        <source>&amp;List the pupil&apos;s mistakes with the right answers</source>
        <translation>Показать ученику &amp;разбор ошибок с верными ответами</translation>
    </message>
</context>
<context>
    <name>quiz::pack::Draft</name>
    <message>
        <source>the quiz being made</source>
        <translation>создаваемой викторине</translation>
    </message>
    <message>
        <source>the quiz maker lays this out itself and cannot keep it; edit this pack by hand, or make the quiz anew</source>
        <translation>конструктор размещает это сам и не может это сохранить; правьте этот пакет вручную или сделайте викторину заново</translation>
    </message>
    <message>
        <source>the quiz maker opens packs of format %1, whose regions are counted in the pixels of the photograph&apos;s file; edit this pack by hand</source>
        <translation>конструктор открывает пакеты формата %1, в которых области считаются в точках файла фотографии; правьте этот пакет вручную</translation>
    </message>
    <message>
        <source>the pictures take %1 MiB; a pack may hold up to %2 MiB; save some of them smaller</source>
        <translation>картинки занимают %1 МиБ, а в пакете может быть не больше %2 МиБ; сохраните некоторые из них меньше</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be made smaller</source>
        <translation>«%1» не удаётся уменьшить</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link; the quiz&apos;s pictures are saved only into folders inside the one chosen, never through a link</source>
        <translation>«%1» — ссылка; картинки викторины сохраняются только в папки внутри выбранной, никогда через ссылку</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder; the quiz&apos;s pictures go into a folder of that name</source>
        <translation>«%1» — не папка; картинки викторины сохраняются в папку с этим именем</translation>
    </message>
</context>
<context>
    <name>quiz::pack::Loader</name>
    <message>
        <source>allowed: names inside it such as &quot;ammeter.svg&quot; or &quot;pictures/ammeter.png&quot;</source>
        <translation>можно: имена внутри него, такие как &quot;ammeter.svg&quot; или &quot;pictures/ammeter.png&quot;</translation>
    </message>
    <message>
        <source>an entry has no name; %1</source>
        <translation>у записи нет имени; %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a backslash in its name; allowed: folders separated by &quot;/&quot;, as in &quot;pictures/ammeter.png&quot;</source>
        <translation>в имени «%1» есть обратная косая черта; можно: папки, разделённые &quot;/&quot;, как в &quot;pictures/ammeter.png&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads outside the pack; %2</source>
        <translation>«%1» ведёт за пределы пакета; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has an empty part in its name; allowed: names whose every part between &quot;/&quot; is named, such as &quot;pictures/ammeter.png&quot;</source>
        <translation>в имени «%1» есть пустая часть; можно: имена, в которых названа каждая часть между &quot;/&quot;, такие как &quot;pictures/ammeter.png&quot;</translation>
    </message>
    <message>
        <source>method %1</source>
        <translation>метод %1</translation>
    </message>
    <message>
        <source>cannot be inflated (%1); the archive is damaged</source>
        <translation>не распаковывается (%1); архив повреждён</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>не открывается: %1</translation>
    </message>
    <message>
        <source>is not a regular file; allowed: a pack&apos;s folder or its .iqpack file</source>
        <translation>не обычный файл; можно: папка пакета или его файл .iqpack</translation>
    </message>
    <message>
        <source>is %1 bytes; allowed: up to %2 MiB for an .iqpack file</source>
        <translation>занимает %1 байт; можно: до %2 МиБ для файла .iqpack</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>is not a zip archive that can be read (%1); allowed: a pack&apos;s folder, or its files zipped into one .iqpack file</source>
        <translation>не zip-архив, который можно прочитать (%1); можно: папка пакета или его файлы, упакованные в один файл .iqpack</translation>
    </message>
    <message>
        <source>holds %1 entries; allowed: up to %2 files and folders</source>
        <translation>содержит записей: %1; можно: до %2 файлов и папок</translation>
    </message>
    <message>
        <source>entry %1 cannot be read (%2); the archive is damaged</source>
        <translation>запись %1 не читается (%2); архив повреждён</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the archive twice; allowed: each name once</source>
        <translation>«%1» есть в архиве дважды; можно: каждое имя один раз</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; differ only in capitals; allowed: names that differ in more than capitals</source>
        <translation>«%1» и «%2» различаются только заглавными буквами; можно: имена, которые различаются не только ими</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link; allowed: plain files and folders</source>
        <translation>«%1» — символическая ссылка; можно: обычные файлы и папки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, a pipe or a socket; allowed: plain files and folders</source>
        <translation>«%1» — устройство, канал или сокет; можно: обычные файлы и папки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is encrypted; allowed: files zipped without a password</source>
        <translation>«%1» зашифрован; можно: файлы, упакованные без пароля</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with %2; allowed: stored or deflated files, as zip programs make them by default</source>
        <translation>«%1» сжат методом %2; можно: файлы без сжатия или сжатые deflate, как их по умолчанию упаковывают zip-программы</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder holding %2 bytes; allowed: folders that hold nothing themselves</source>
        <translation>«%1» — папка, в которой %2 байт; можно: папки, которые сами ничего не содержат</translation>
    </message>
    <message>
        <source>&quot;%1&quot; inflates from %2 to %3 bytes; allowed: at most %4 times its packed size</source>
        <translation>«%1» распаковывается из %2 в %3 байт; можно: увеличение не больше чем в %4 раз</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes; allowed: up to %3 KiB</source>
        <translation>«%1» занимает %2 байт; можно: до %3 КиБ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes; allowed: up to %3 MiB (%4 bytes) a file</source>
        <translation>«%1» занимает %2 байт; можно: до %3 МиБ (%4 байт) на файл</translation>
    </message>
    <message>
        <source>holds more than %1 bytes once inflated; allowed: up to %2 MiB in all</source>
        <translation>после распаковки занимает больше %1 байт; можно: до %2 МиБ всего</translation>
    </message>
    <message>
        <source>the archive holds &quot;%1&quot;, and the pack&apos;s files must lie at its top or all in one folder</source>
        <translation>в архиве есть «%1», а файлы пакета должны лежать в его корне или все в одной папке</translation>
    </message>
    <message>
        <source>inflates to more than the archive&apos;s directory says (%1 bytes); the archive is damaged</source>
        <translation>распаковывается в больше байт, чем указано в оглавлении архива (%1 байт); архив повреждён</translation>
    </message>
    <message>
        <source>inflates to %1 bytes, fewer than the archive&apos;s directory says (%2); the archive is damaged</source>
        <translation>распаковывается в %1 байт, меньше, чем указано в оглавлении архива (%2); архив повреждён</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>картинка GIF</translation>
    </message>
    <message>
        <source>a BMP picture</source>
        <translation>картинка BMP</translation>
    </message>
    <message>
        <source>a TIFF picture</source>
        <translation>картинка TIFF</translation>
    </message>
    <message>
        <source>an ICO picture</source>
        <translation>картинка ICO</translation>
    </message>
    <message>
        <source>compressed</source>
        <translation>сжатый файл</translation>
    </message>
    <message>
        <source>a Photoshop file</source>
        <translation>файл Photoshop</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>документ PDF</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>архив ZIP</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>картинка WebP</translation>
    </message>
    <message>
        <source>is not a %1 picture that can be read</source>
        <translation>не читается как картинка %1</translation>
    </message>
    <message>
        <source>is %1 x %2 pixels; allowed: up to %3 x %3</source>
        <translation>имеет размер %1 x %2 точек; можно: до %3 x %3</translation>
    </message>
    <message>
        <source>is %1 x %2 pixels whose decoding takes %3 MiB; allowed: up to %4 MiB</source>
        <translation>имеет размер %1 x %2 точек, и для декодирования ей нужно %3 МиБ; можно: до %4 МиБ</translation>
    </message>
    <message>
        <source>is %1 x %2 pixels (%3 megapixels); allowed: up to %4 megapixels; save it smaller</source>
        <translation>имеет размер %1 x %2 точек (мегапикселей: %3); можно: до %4 мегапикселей; сохраните её меньше</translation>
    </message>
    <message>
        <source>is a %1 picture that takes too long to decode; allowed: a picture that decodes within %2 s; save it smaller</source>
        <translation>картинка %1, которая декодируется слишком долго; можно: картинка, которая декодируется за %2 с; сохраните её меньше</translation>
    </message>
    <message>
        <source>is a %1 picture that cannot be decoded whole (it is damaged or cut short)</source>
        <translation>картинка %1, которую не удаётся декодировать целиком (она повреждена или обрезана)</translation>
    </message>
    <message>
        <source>is saved as UTF-16 text; allowed: SVG saved as UTF-8</source>
        <translation>сохранён как текст UTF-16; можно: SVG, сохранённый в UTF-8</translation>
    </message>
    <message>
        <source>is saved as %1 text; allowed: SVG saved as UTF-8</source>
        <translation>сохранён как текст %1; можно: SVG, сохранённый в UTF-8</translation>
    </message>
    <message>
        <source>is not UTF-8 text; allowed: SVG saved as UTF-8</source>
        <translation>не текст UTF-8; можно: SVG, сохранённый в UTF-8</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot;; allowed: SVG that holds all it draws</source>
        <translation>ссылается на «%1»; можно: SVG, в котором есть всё, что он рисует</translation>
    </message>
    <message>
        <source>holds a backslash in &quot;%1&quot;; allowed: plain values</source>
        <translation>содержит обратную косую черту в «%1»; можно: простые значения</translation>
    </message>
    <message>
        <source>has a style sheet with an @ rule (such as @import); allowed: plain rules</source>
        <translation>содержит таблицу стилей с правилом @ (например, @import); можно: простые правила</translation>
    </message>
    <message>
        <source>has a style sheet that cannot be read; allowed: plain rules</source>
        <translation>содержит таблицу стилей, которую не удаётся прочитать; можно: простые правила</translation>
    </message>
    <message>
        <source>has a style sheet rule &quot;%1&quot; that cannot be read; allowed: plain rules</source>
        <translation>содержит правило таблицы стилей «%1», которое не удаётся прочитать; можно: простые правила</translation>
    </message>
    <message>
        <source>holds a picture of type &quot;%1&quot;; allowed: PNG and JPEG pictures</source>
        <translation>содержит картинку типа «%1»; можно: картинки PNG и JPEG</translation>
    </message>
    <message>
        <source>holds a picture that is not in base64; allowed: PNG and JPEG in base64</source>
        <translation>содержит картинку не в base64; можно: PNG и JPEG в base64</translation>
    </message>
    <message>
        <source>holds a picture whose base64 cannot be read</source>
        <translation>содержит картинку, base64 которой не удаётся прочитать</translation>
    </message>
    <message>
        <source>holds a picture that is not the %1 it says it is</source>
        <translation>содержит картинку, которая на деле не %1, как заявлено</translation>
    </message>
    <message>
        <source>holds a picture that %1</source>
        <translation>содержит картинку: %1</translation>
    </message>
    <message>
        <source>holds pictures of more than %1 million pixels in all; allowed: up to %1 million</source>
        <translation>содержит картинки больше чем на %1 млн точек в сумме; можно: до %1 млн</translation>
    </message>
    <message>
        <source>declares a document type (DOCTYPE); allowed: SVG without one</source>
        <translation>объявляет тип документа (DOCTYPE); можно: SVG без него</translation>
    </message>
    <message>
        <source>uses the entity &quot;&amp;%1;&quot;; allowed: SVG without entities</source>
        <translation>использует сущность «&amp;%1;»; можно: SVG без сущностей</translation>
    </message>
    <message>
        <source>refers to a style sheet; allowed: SVG that holds all it draws</source>
        <translation>ссылается на таблицу стилей; можно: SVG, в котором есть всё, что он рисует</translation>
    </message>
    <message>
        <source>has elements nested more than %1 deep; allowed: up to %1</source>
        <translation>содержит элементы с вложенностью больше %1; можно: до %1</translation>
    </message>
    <message>
        <source>is not SVG: its first element is &lt;%1&gt;</source>
        <translation>не SVG: его первый элемент — &lt;%1&gt;</translation>
    </message>
    <message>
        <source>holds an &lt;svg&gt; inside the picture; allowed: one svg element</source>
        <translation>содержит &lt;svg&gt; внутри картинки; можно: один элемент svg</translation>
    </message>
    <message>
        <source>is not SVG that can be read: line %1, column %2: %3</source>
        <translation>не SVG, который можно прочитать: строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>is not SVG: it has no svg element</source>
        <translation>не SVG: в нём нет элемента svg</translation>
    </message>
    <message>
        <source>has references that lead round in a circle (&quot;#%1&quot;)</source>
        <translation>содержит ссылки, которые ведут по кругу («#%1»)</translation>
    </message>
    <message>
        <source>draws more than %1 elements, counting each &lt;use&gt;; allowed: up to %1</source>
        <translation>рисует больше %1 элементов, считая каждый &lt;use&gt;; можно: до %1</translation>
    </message>
    <message>
        <source>appeared in the folder while the pack was written; give a folder nobody else writes to</source>
        <translation>появился в папке, пока записывался пакет; укажите папку, в которую больше никто не пишет</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>не записывается: %1</translation>
    </message>
    <message>
        <source>is missing from the program</source>
        <translation>отсутствует в программе</translation>
    </message>
    <message>
        <source>cannot be made as a folder</source>
        <translation>не удаётся создать как папку</translation>
    </message>
    <message>
        <source>cannot be opened as a folder: %1</source>
        <translation>не открывается как папка: %1</translation>
    </message>
    <message>
        <source>cannot be read as a folder: %1</source>
        <translation>не читается как папка: %1</translation>
    </message>
    <message>
        <source>is not empty; give a new or empty folder</source>
        <translation>не пуста; укажите новую или пустую папку</translation>
    </message>
    <message>
        <source>cannot be made: %1</source>
        <translation>не удаётся создать: %1</translation>
    </message>
    <message>
        <source>exists already; give the name of a new file</source>
        <translation>уже существует; укажите имя нового файла</translation>
    </message>
    <message>
        <source>does not exist; give a pack&apos;s folder or its .iqpack file</source>
        <translation>не существует; укажите папку пакета или его файл .iqpack</translation>
    </message>
    <message>
        <source>is neither a folder nor a file; allowed: a pack&apos;s folder or its .iqpack file</source>
        <translation>не папка и не файл; можно: папка пакета или его файл .iqpack</translation>
    </message>
    <message>
        <source>is not saved as UTF-8 (line %1 is not UTF-8 text); save it as UTF-8 in your editor; allowed: UTF-8, or UTF-16 or UTF-32 with a byte order mark</source>
        <translation>сохранён не в UTF-8 (строка %1 — не текст UTF-8); сохраните его в UTF-8 в своём редакторе; можно: UTF-8, или UTF-16 или UTF-32 с меткой порядка байтов</translation>
    </message>
    <message>
        <source>on line %1</source>
        <translation>в строке %1</translation>
    </message>
    <message>
        <source>lines %1 and later ones</source>
        <translation>в строках %1 и дальше</translation>
    </message>
    <message>
        <source>lines %1 and %2</source>
        <translation>в строках %1 и %2</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>дважды</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n раза</numerusform>
            <numerusform>%n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>is given %1 (%2); allowed: each key once in an object, so keep one of them</source>
        <translation>задан %1 (%2); можно: каждый ключ один раз в объекте, так что оставьте один из них</translation>
    </message>
    <message numerus="yes">
        <source>%n more key(s) given twice further on; allowed: each key once in an object, so keep one of each</source>
        <translation>
            <numerusform>ещё %n ключ задан дважды дальше; можно: каждый ключ один раз в объекте, так что оставьте по одному</numerusform>
            <numerusform>ещё %n ключа заданы дважды дальше; можно: каждый ключ один раз в объекте, так что оставьте по одному</numerusform>
            <numerusform>ещё %n ключей заданы дважды дальше; можно: каждый ключ один раз в объекте, так что оставьте по одному</numerusform>
        </translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>список</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>an object is not closed with &quot;}&quot;</source>
        <translation>объект не закрыт скобкой &quot;}&quot;</translation>
    </message>
    <message>
        <source>a key is not followed by &quot;:&quot;</source>
        <translation>после ключа нет &quot;:&quot;</translation>
    </message>
    <message>
        <source>a list is not closed with &quot;]&quot;</source>
        <translation>список не закрыт скобкой &quot;]&quot;</translation>
    </message>
    <message>
        <source>a comma is missing between two values</source>
        <translation>между двумя значениями нет запятой</translation>
    </message>
    <message>
        <source>here is no value JSON knows</source>
        <translation>здесь нет значения, которое знает JSON</translation>
    </message>
    <message>
        <source>the text ends in the middle of a number</source>
        <translation>текст обрывается посреди числа</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes one</source>
        <translation>число записано не так, как его пишут в JSON</translation>
    </message>
    <message>
        <source>a backslash in a text starts no escape JSON knows</source>
        <translation>обратная косая черта в тексте не начинает ни одну последовательность, которую знает JSON</translation>
    </message>
    <message>
        <source>a text holds bytes that are not UTF-8</source>
        <translation>текст содержит байты, которые не являются UTF-8</translation>
    </message>
    <message>
        <source>a text is not closed with a quote</source>
        <translation>текст не закрыт кавычкой</translation>
    </message>
    <message>
        <source>a value is missing here</source>
        <translation>здесь не хватает значения</translation>
    </message>
    <message>
        <source>lists and objects are nested too deep</source>
        <translation>списки и объекты вложены слишком глубоко</translation>
    </message>
    <message>
        <source>the text is too large to read</source>
        <translation>текст слишком велик, чтобы его прочитать</translation>
    </message>
    <message>
        <source>more text follows the end of the JSON</source>
        <translation>после конца JSON есть ещё текст</translation>
    </message>
    <message>
        <source>the text cannot be read as JSON</source>
        <translation>текст не читается как JSON</translation>
    </message>
    <message>
        <source>warning:</source>
        <translation>предупреждение:</translation>
    </message>
    <message>
        <source>error:</source>
        <translation>ошибка:</translation>
    </message>
    <message>
        <source>is missing; it must be %1</source>
        <translation>отсутствует; ожидается %1</translation>
    </message>
    <message>
        <source>must be %1, not %2</source>
        <translation>ожидается %1, а не %2</translation>
    </message>
    <message>
        <source>the program</source>
        <translation>программа</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; is left out; known here: %2</source>
        <translation>неизвестный ключ «%1» пропущен; здесь известны: %2</translation>
    </message>
    <message>
        <source>an object { ... }</source>
        <translation>объект { ... }</translation>
    </message>
    <message>
        <source>a list [ ... ]</source>
        <translation>список [ ... ]</translation>
    </message>
    <message>
        <source>has %1 entries; allowed: %2 to %3</source>
        <translation>содержит записей: %1; можно: от %2 до %3</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
    </message>
    <message>
        <source>a text in quotes</source>
        <translation>текст в кавычках</translation>
    </message>
    <message>
        <source>is empty; a text is needed</source>
        <translation>пуст; нужен текст</translation>
    </message>
    <message>
        <source>is %1 characters long; allowed: up to %2</source>
        <translation>имеет длину в символах: %1; можно: до %2</translation>
    </message>
    <message>
        <source>holds a control character (U+%1); allowed: printable text and line breaks</source>
        <translation>содержит управляющий символ (U+%1); можно: печатный текст и переводы строк</translation>
    </message>
    <message>
        <source>a list of %1 whole numbers %2</source>
        <translation>список из %1 целых чисел %2</translation>
    </message>
    <message>
        <source>must be %1, not %2 entries</source>
        <translation>ожидается %1, а записей в нём: %2</translation>
    </message>
    <message>
        <source>has no area; width and height must be above 0</source>
        <translation>не имеет площади; ширина и высота должны быть больше 0</translation>
    </message>
    <message>
        <source>must be a colour such as &quot;#c00000&quot;</source>
        <translation>должен быть цветом, например &quot;#c00000&quot;</translation>
    </message>
    <message>
        <source>must be &quot;sans&quot; or &quot;comic&quot;</source>
        <translation>должен быть &quot;sans&quot; или &quot;comic&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of the pack; allowed: a name inside the pack&apos;s folder such as &quot;ammeter.svg&quot; or &quot;pictures/ammeter.png&quot;</source>
        <translation>«%1» — не файл пакета; можно: имя внутри папки пакета, например &quot;ammeter.svg&quot; или &quot;pictures/ammeter.png&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither SVG, PNG nor JPEG; allowed: .svg, .png, .jpg and .jpeg files</source>
        <translation>«%1» — не SVG, не PNG и не JPEG; можно: файлы .svg, .png, .jpg и .jpeg</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in %2%3</source>
        <translation>«%1» нет в %2%3</translation>
    </message>
    <message>
        <source>; there is &quot;%1&quot;, and capitals count</source>
        <translation>; есть «%1», а заглавные буквы различаются</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads outside %2; allowed: files inside it</source>
        <translation>«%1» ведёт за пределы %2; можно: файлы внутри него</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes; allowed: up to %3 MiB (%4 bytes) a picture; save it smaller</source>
        <translation>«%1» занимает %2 байт; можно: до %3 МиБ (%4 байт) на картинку; сохраните её меньше</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable file%2</source>
        <translation>«%1» — не файл, который можно прочитать%2</translation>
    </message>
    <message>
        <source>is neither SVG, PNG nor JPEG inside; allowed: SVG, PNG and JPEG pictures</source>
        <translation>внутри не SVG, не PNG и не JPEG; можно: картинки SVG, PNG и JPEG</translation>
    </message>
    <message>
        <source>is %1; allowed: SVG, PNG and JPEG pictures</source>
        <translation>это %1; можно: картинки SVG, PNG и JPEG</translation>
    </message>
    <message>
        <source>is shown at %1 x %2 pixels, %3 % %4 than the ratio of its file &quot;%5&quot; (%6 x %7); it is squeezed; allowed: the file&apos;s ratio, such as %1 x %8, or no width and height at all</source>
        <translation>показана размером %1 x %2 точек, на %3 % %4, чем по пропорциям её файла «%5» (%6 x %7); она искажена; можно: пропорции файла, например %1 x %8, или вовсе без ширины и высоты</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 x %3 pixels as drawn; give &quot;width&quot; and &quot;height&quot; from 1 to %4</source>
        <translation>«%1» в нарисованном виде размером %2 x %3 точек; задайте &quot;width&quot; и &quot;height&quot; от 1 до %4</translation>
    </message>
    <message>
        <source>takes too long to draw (over %1 s of processor time); allowed: simpler art, or a PNG picture</source>
        <translation>рисуется слишком долго (больше %1 с процессорного времени); можно: более простой рисунок или картинка PNG</translation>
    </message>
    <message>
        <source>did not finish drawing; allowed: simpler art, or a PNG picture</source>
        <translation>не дорисовался; можно: более простой рисунок или картинка PNG</translation>
    </message>
    <message>
        <source>cannot be drawn within %1 MiB of memory; allowed: simpler art, or a PNG picture</source>
        <translation>не рисуется в пределах %1 МиБ памяти; можно: более простой рисунок или картинка PNG</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2, or it is drawn black; set &quot;transparent&quot;: true if it should show what lies behind</source>
        <translation>«%1»: %2, иначе она рисуется чёрной; задайте &quot;transparent&quot;: true, если сквозь неё должно быть видно то, что под ней</translation>
    </message>
    <message>
        <source>[%1, %2, %3, %4] lies outside its window; allowed: within %5 x %6 twips</source>
        <translation>[%1, %2, %3, %4] лежит вне своего окна; можно: в пределах %5 x %6 твипов</translation>
    </message>
    <message>
        <source>reaches past the edge of its window (%1 x %2 twips); the pupil sees only part of it</source>
        <translation>выходит за край своего окна (%1 x %2 твипов); ученик видит только его часть</translation>
    </message>
    <message>
        <source>[%1, %2] leaves %3 % of the piece inside its window (%4 x %5 twips); allowed: at least three quarters of it inside</source>
        <translation>при [%1, %2] внутри окна (%4 x %5 твипов) остаётся %3 % кусочка; можно: не меньше трёх четвертей внутри</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of another element of the window; allowed: a name no other element has</source>
        <translation>«%1» — имя другого элемента окна; можно: имя, которого нет ни у одного другого элемента</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no size of its own; give &quot;width&quot; and &quot;height&quot; from 1 to %2</source>
        <translation>у «%1» нет своего размера; задайте &quot;width&quot; и &quot;height&quot; от 1 до %2</translation>
    </message>
    <message>
        <source>[%1, %2, %3, %4] is not a region of the photograph; allowed: x0 &lt;= x1 &lt;= %5 and y0 &lt;= y1 &lt;= %6</source>
        <translation>[%1, %2, %3, %4] — не область фотографии; можно: x0 &lt;= x1 &lt;= %5 и y0 &lt;= y1 &lt;= %6</translation>
    </message>
    <message>
        <source>overlaps the region of fragment %1 by %2 x %3 pixels; allowed: regions that meet, sharing at most a seam of %4 pixels</source>
        <translation>перекрывает область фрагмента %1 на %2 x %3 точек; можно: области, которые соприкасаются, с общим швом не больше %4 точек</translation>
    </message>
    <message>
        <source>is longer than the list&apos;s field takes; allowed: up to %1 characters</source>
        <translation>длиннее, чем вмещает поле списка; можно: до %1 символов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the list twice; allowed: each name once</source>
        <translation>«%1» есть в списке дважды; можно: каждое название один раз</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in &quot;names&quot;; allowed: one of the names the list offers</source>
        <translation>«%1» нет в списке названий; можно: одно из названий, которые предлагает список</translation>
    </message>
    <message>
        <source>must be &quot;left&quot; or &quot;centre&quot;</source>
        <translation>должно быть &quot;left&quot; или &quot;centre&quot;</translation>
    </message>
    <message>
        <source>the loose pieces find no room beside the photograph at any size it may be shown at; allowed: fewer or smaller fragments, or a &quot;place&quot; for each piece</source>
        <translation>свободным кусочкам нет места рядом с фотографией ни при каком её размере; можно: меньше фрагментов или фрагменты меньше, или &quot;place&quot; для каждого кусочка</translation>
    </message>
    <message>
        <source>%1 is the place of another element in the tab order; allowed: a number no other control of the window has</source>
        <translation>%1 — место другого элемента в порядке обхода по Tab; можно: номер, которого нет ни у одного другого элемента окна</translation>
    </message>
    <message>
        <source>covers %1 % of the hole its piece leaves, which lies at [%2, %3, %4, %5] in twips; allowed: a button over at least half of its hole</source>
        <translation>закрывает %1 % дыры, которую оставляет его кусочек, а она лежит в [%2, %3, %4, %5] в твипах; можно: кнопка не меньше чем над половиной её дыры</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no size of its own; give &quot;width&quot; and &quot;height&quot; from 1 to %2, or a &quot;photoRect&quot;</source>
        <translation>у «%1» нет своего размера; задайте &quot;width&quot; и &quot;height&quot; от 1 до %2 или &quot;photoRect&quot;</translation>
    </message>
    <message>
        <source>is longer than a field takes; allowed: up to %1 characters</source>
        <translation>длиннее, чем вмещает поле; можно: до %1 символов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has capital letters, and the pupils type names in lower case; allowed: lower-case letters</source>
        <translation>в «%1» есть заглавные буквы, а ученики набирают названия строчными; можно: строчные буквы</translation>
    </message>
    <message>
        <source>&quot;%1&quot; begins or ends with a space, which a pupil does not type; allowed: no space at either end</source>
        <translation>«%1» начинается или кончается пробелом, а ученик его не наберёт; можно: без пробелов по краям</translation>
    </message>
    <message>
        <source>%1 is the place of another field in the tab order; allowed: a number no other field has</source>
        <translation>%1 — место другого поля в порядке обхода по Tab; можно: номер, которого нет ни у одного другого поля</translation>
    </message>
    <message>
        <source>leaves no room for its hint above it; allowed: a top of %1 twips or more</source>
        <translation>не оставляет места для подсказки над собой; можно: верх от %1 твипов</translation>
    </message>
    <message>
        <source>quiz.json leads outside %1</source>
        <translation>quiz.json ведёт за пределы %1</translation>
    </message>
    <message>
        <source>quiz.json is %1 bytes; allowed: up to %2 KiB</source>
        <translation>quiz.json занимает %1 байт; можно: до %2 КиБ</translation>
    </message>
    <message>
        <source>there is no readable quiz.json in %1%2</source>
        <translation>в %1 нет читаемого quiz.json%2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3; the file must be JSON text (the slip is often just before that place: a missing comma, quote or bracket)</source>
        <translation>строка %1, столбец %2: %3; файл должен быть текстом JSON (ошибка часто стоит прямо перед этим местом: пропущена запятая, кавычка или скобка)</translation>
    </message>
    <message>
        <source>is missing; it must be the format&apos;s number, 1 or %1</source>
        <translation>отсутствует; ожидается номер формата, 1 или %1</translation>
    </message>
    <message>
        <source>is %1; this program reads formats 1 to %2</source>
        <translation>равен %1; эта программа читает форматы от 1 до %2</translation>
    </message>
    <message>
        <source>[left, top, width, height] in twips</source>
        <translation>[left, top, width, height] в твипах</translation>
    </message>
    <message>
        <source>[left, top] in twips</source>
        <translation>[left, top] в твипах</translation>
    </message>
    <message>
        <source>wider</source>
        <translation>шире</translation>
    </message>
    <message>
        <source>narrower</source>
        <translation>уже</translation>
    </message>
    <message>
        <source>[x0, y0, x1, y1], pixels of the photograph</source>
        <translation>[x0, y0, x1, y1] в точках фотографии</translation>
    </message>
    <message>
        <source>pixel (%1, %2) is not opaque; the art needs a background</source>
        <translation>точка (%1, %2) не непрозрачна; рисунку нужен фон</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>has more than %1 elements; allowed: up to %1</source>
        <translation>содержит больше %1 элементов; можно: до %1</translation>
    </message>
    <message>
        <source>has an element of more than %1 attributes; allowed: up to %1</source>
        <translation>содержит элемент, у которого больше %1 атрибутов; можно: до %1</translation>
    </message>
    <message>
        <source>is a JPEG picture of more than %1 scans; allowed: up to %1 (a photograph saved progressive has about ten); save it again</source>
        <translation>картинка JPEG больше чем из %1 проходов; можно: до %1 (у фотографии, сохранённой прогрессивной, их около десяти); сохраните её заново</translation>
    </message>
    <message>
        <source>is a JPEG picture cut short: its end is missing; allowed: whole pictures</source>
        <translation>обрезанная картинка JPEG: у неё нет конца; можно: только целые картинки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is said to be packed into %2 bytes, more than the whole archive&apos;s %3; the archive is damaged</source>
        <translation>у «%1» указан сжатый размер %2 байт, больше всего архива (%3 байт); архив повреждён</translation>
    </message>
    <message numerus="yes">
        <source>…and %n more problem(s)</source>
        <translation>
            <numerusform>…и ещё %n ошибка</numerusform>
            <numerusform>…и ещё %n ошибки</numerusform>
            <numerusform>…и ещё %n ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks the same as name %2, &quot;%3&quot;, once what a pupil cannot see is left out; allowed: each name once</source>
        <translation>«%1» выглядит так же, как название %2, «%3», если убрать то, чего ученик не видит; можно: каждое название один раз</translation>
    </message>
    <message>
        <source>&quot;%1&quot; differs from &quot;%2&quot; in the list of names only in what a pupil cannot see; allowed: the name as the list writes it</source>
        <translation>«%1» отличается от «%2» из списка названий только тем, чего ученик не видит; можно: название так, как оно записано в списке</translation>
    </message>
    <message>
        <source>&quot;%1&quot; differs from &quot;%2&quot; in the list of names only in capitals; allowed: the name as the list writes it, capitals and all</source>
        <translation>«%1» отличается от «%2» из списка названий только заглавными буквами; можно: название так, как оно записано в списке, с теми же заглавными</translation>
    </message>
    <message>
        <source>is %1 x %2 pixels as shown, too small for a pupil to see and click; allowed: at least %3 x %3 pixels as shown</source>
        <translation>на экране %1 x %2 точек — слишком мало, чтобы ученик увидел и нажал; можно: не меньше %3 x %3 точек на экране</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>табуляция</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>перевод строки</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation>неразрывный пробел</translation>
    </message>
    <message>
        <source>a soft hyphen</source>
        <translation>мягкий перенос</translation>
    </message>
    <message>
        <source>a figure space</source>
        <translation>цифровой пробел</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>пробел нулевой ширины</translation>
    </message>
    <message>
        <source>a zero-width non-joiner</source>
        <translation>разъединитель нулевой ширины</translation>
    </message>
    <message>
        <source>a zero-width joiner</source>
        <translation>соединитель нулевой ширины</translation>
    </message>
    <message>
        <source>a left-to-right mark</source>
        <translation>знак письма слева направо</translation>
    </message>
    <message>
        <source>a right-to-left mark</source>
        <translation>знак письма справа налево</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>узкий неразрывный пробел</translation>
    </message>
    <message>
        <source>a word joiner</source>
        <translation>соединитель слов</translation>
    </message>
    <message>
        <source>a zero-width no-break space (a byte order mark)</source>
        <translation>неразрывный пробел нулевой ширины (метка порядка байтов)</translation>
    </message>
    <message>
        <source>a control of the writing&apos;s direction</source>
        <translation>управляющий знак направления письма</translation>
    </message>
    <message>
        <source>an invisible format character</source>
        <translation>невидимый знак форматирования</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>управляющий символ</translation>
    </message>
    <message>
        <source>a space other than the plain one</source>
        <translation>пробел, отличный от обычного</translation>
    </message>
    <message>
        <source>a character with no letter of its own</source>
        <translation>символ без своего начертания</translation>
    </message>
    <message>
        <source>%1 (%2), which looks like a space but is not the one the space bar types</source>
        <translation>%1 (%2); такой знак выглядит как пробел, но клавиша пробела набирает другой</translation>
    </message>
    <message>
        <source>%1 (%2), which a pupil cannot type in a one-line field</source>
        <translation>%1 (%2); такой знак в однострочном поле не набрать</translation>
    </message>
    <message>
        <source>%1 (%2), which a pupil can neither see nor type</source>
        <translation>%1 (%2); такой знак ученик не видит и не может набрать</translation>
    </message>
    <message>
        <source>&quot;%1&quot; written as &quot;%2&quot; and a mark (%3), where a keyboard types it as one letter</source>
        <translation>«%1», записанная как «%2» и отдельный знак (%3), а клавиатура набирает её одной буквой</translation>
    </message>
    <message>
        <source>a mark (%1) over or under the letter before it, which a keyboard does not type</source>
        <translation>знак (%1) над или под предыдущей буквой; клавиатура такого не набирает</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>латиница</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>кириллица</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>греческий алфавит</translation>
    </message>
    <message>
        <source>of another alphabet</source>
        <translation>другой алфавит</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; mixes alphabets: its letter &quot;%2&quot; (%3) is %4, the other letters %5, so the word only looks like the one a pupil types; allowed: the letters of one alphabet in a word</source>
        <translation>в слове «%1» смешаны алфавиты: буква «%2» (%3) — %4, остальные буквы — %5, поэтому слово только похоже на то, что наберёт ученик; можно: буквы одного алфавита в слове</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2; allowed: letters, digits, punctuation and plain spaces</source>
        <translation>в «%1» есть %2; можно: буквы, цифры, знаки препинания и обычные пробелы</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds two spaces in a row, which a pupil cannot tell from one; allowed: one space between words</source>
        <translation>в «%1» два пробела подряд, их не отличить от одного; можно: один пробел между словами</translation>
    </message>
    <message>
        <source>gives %1 % for a 5, %2 % for a 4 and %3 % for a 3, which is out of order; allowed: a 5&apos;s at least a 4&apos;s, a 4&apos;s at least a 3&apos;s (a threshold left out is %4, %5 or %6 %)</source>
        <translation>задаёт %1 % для 5, %2 % для 4 и %3 % для 3 — не по порядку; можно: для 5 не меньше, чем для 4, для 4 не меньше, чем для 3 (незаданный порог — %4, %5 или %6 %)</translation>
    </message>
    <message>
        <source>is given beside &quot;answer&quot;; allowed: one of the two</source>
        <translation>дано вместе с «answer»; можно: одно из двух</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same as answer %2 once what a pupil cannot see is left out; allowed: each answer once</source>
        <translation>«%1» совпадает с ответом %2, если не считать того, чего ученик не видит; можно: каждый ответ один раз</translation>
    </message>
    <message>
        <source>is not a quiz&apos;s identity: it must be 1 to %1 characters, each a lower-case Latin letter, a digit or &quot;-&quot;, as the quiz maker writes it</source>
        <translation>не опознавательный знак викторины: в нём должно быть от 1 до %1 знаков, каждый — строчная латинская буква, цифра или «-», как пишет его конструктор викторины</translation>
    </message>
    <message>
        <source>has changed since the pack was opened; allowed: a pack left as it is while the quiz runs</source>
        <translation>изменился с тех пор, как пакет был открыт; можно: только пакет, который не меняют, пока идёт викторина</translation>
    </message>
</context>
<context>
    <name>quiz::pack::Place</name>
    <message>
        <source>task %1</source>
        <translation>задание %1</translation>
    </message>
    <message>
        <source>fragment %1</source>
        <translation>фрагмент %1</translation>
    </message>
    <message>
        <source>name %1</source>
        <translation>название %1</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>подпись %1</translation>
    </message>
    <message>
        <source>picture %1</source>
        <translation>картинка %1</translation>
    </message>
    <message>
        <source>item %1 of the final test</source>
        <translation>вопрос %1 итогового теста</translation>
    </message>
    <message>
        <source>schema&apos;s address</source>
        <translation>адрес схемы</translation>
    </message>
    <message>
        <source>format&apos;s number</source>
        <translation>номер формата</translation>
    </message>
    <message>
        <source>quiz&apos;s title</source>
        <translation>название викторины</translation>
    </message>
    <message>
        <source>maker&apos;s mark</source>
        <translation>метка автора</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>задания</translation>
    </message>
    <message>
        <source>final test</source>
        <translation>итоговый тест</translation>
    </message>
    <message>
        <source>results screen</source>
        <translation>экран итогов</translation>
    </message>
    <message>
        <source>window&apos;s caption</source>
        <translation>заголовок окна</translation>
    </message>
    <message>
        <source>task&apos;s line</source>
        <translation>строка задания</translation>
    </message>
    <message>
        <source>place of the task&apos;s line</source>
        <translation>место строки задания</translation>
    </message>
    <message>
        <source>clock&apos;s place</source>
        <translation>место часов</translation>
    </message>
    <message>
        <source>photograph</source>
        <translation>фотография</translation>
    </message>
    <message>
        <source>photograph&apos;s place</source>
        <translation>место фотографии</translation>
    </message>
    <message>
        <source>fragments</source>
        <translation>фрагменты</translation>
    </message>
    <message>
        <source>names list</source>
        <translation>список названий</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>ответ</translation>
    </message>
    <message>
        <source>names list&apos;s field</source>
        <translation>поле списка названий</translation>
    </message>
    <message>
        <source>assembly light</source>
        <translation>лампочка сборки</translation>
    </message>
    <message>
        <source>check light</source>
        <translation>лампочка проверки</translation>
    </message>
    <message>
        <source>arrow&apos;s place</source>
        <translation>место стрелки</translation>
    </message>
    <message>
        <source>further labels</source>
        <translation>дополнительные подписи</translation>
    </message>
    <message>
        <source>further pictures</source>
        <translation>дополнительные картинки</translation>
    </message>
    <message>
        <source>region</source>
        <translation>область</translation>
    </message>
    <message>
        <source>button</source>
        <translation>кнопка</translation>
    </message>
    <message>
        <source>button&apos;s caption</source>
        <translation>надпись на кнопке</translation>
    </message>
    <message>
        <source>narrow font</source>
        <translation>узкий шрифт</translation>
    </message>
    <message>
        <source>place in the tab order</source>
        <translation>место в порядке обхода по Tab</translation>
    </message>
    <message>
        <source>loose piece&apos;s place</source>
        <translation>место кусочка</translation>
    </message>
    <message>
        <source>place</source>
        <translation>место</translation>
    </message>
    <message>
        <source>element&apos;s name</source>
        <translation>имя элемента</translation>
    </message>
    <message>
        <source>place and size</source>
        <translation>место и размер</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>font</source>
        <translation>шрифт</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>цвет</translation>
    </message>
    <message>
        <source>background</source>
        <translation>фон</translation>
    </message>
    <message>
        <source>border</source>
        <translation>рамка</translation>
    </message>
    <message>
        <source>alignment</source>
        <translation>выравнивание</translation>
    </message>
    <message>
        <source>line wrapping</source>
        <translation>перенос строк</translation>
    </message>
    <message>
        <source>typeface</source>
        <translation>гарнитура</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>размер шрифта</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>жирный</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>курсив</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>картинка</translation>
    </message>
    <message>
        <source>words for screen readers</source>
        <translation>текст для экранного диктора</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>width</source>
        <translation>ширина</translation>
    </message>
    <message>
        <source>height</source>
        <translation>высота</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>прозрачность</translation>
    </message>
    <message>
        <source>heading</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>note</source>
        <translation>примечание</translation>
    </message>
    <message>
        <source>items</source>
        <translation>вопросы</translation>
    </message>
    <message>
        <source>picture&apos;s element name</source>
        <translation>имя картинки</translation>
    </message>
    <message>
        <source>picture&apos;s place and size</source>
        <translation>место и размер картинки</translation>
    </message>
    <message>
        <source>field&apos;s element name</source>
        <translation>имя поля</translation>
    </message>
    <message>
        <source>field&apos;s place and size</source>
        <translation>место и размер поля</translation>
    </message>
    <message>
        <source>hint&apos;s element name</source>
        <translation>имя подсказки</translation>
    </message>
    <message>
        <source>light&apos;s place</source>
        <translation>место лампочки</translation>
    </message>
    <message>
        <source>title</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>farewell</source>
        <translation>прощальные слова</translation>
    </message>
    <message>
        <source>exit button&apos;s caption</source>
        <translation>надпись на кнопке выхода</translation>
    </message>
    <message>
        <source>quiz file</source>
        <translation>файл викторины</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;</source>
        <translation>файл «%1»</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>элемент %1</translation>
    </message>
    <message>
        <source>key &quot;%1&quot;</source>
        <translation>ключ «%1»</translation>
    </message>
    <message>
        <source>marking</source>
        <translation>оценка</translation>
    </message>
    <message>
        <source>least percentage for a 5</source>
        <translation>наименьший процент для 5</translation>
    </message>
    <message>
        <source>least percentage for a 4</source>
        <translation>наименьший процент для 4</translation>
    </message>
    <message>
        <source>least percentage for a 3</source>
        <translation>наименьший процент для 3</translation>
    </message>
    <message>
        <source>mark shown to the pupil</source>
        <translation>показ оценки ученику</translation>
    </message>
    <message>
        <source>right answers</source>
        <translation>верные ответы</translation>
    </message>
    <message>
        <source>right answer %1</source>
        <translation>верный ответ %1</translation>
    </message>
    <message>
        <source>quiz&apos;s identity</source>
        <translation>опознавательный знак викторины</translation>
    </message>
    <message>
        <source>what is forgiven in the typed names</source>
        <translation>что прощается в набранных названиях</translation>
    </message>
    <message>
        <source>letters&apos; case</source>
        <translation>заглавные и строчные буквы</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>пробелы</translation>
    </message>
    <message>
        <source>shuffling</source>
        <translation>перемешивание</translation>
    </message>
    <message>
        <source>names lists&apos; order</source>
        <translation>порядок в списках названий</translation>
    </message>
    <message>
        <source>loose pieces&apos; places</source>
        <translation>места свободных кусочков</translation>
    </message>
    <message>
        <source>tasks&apos; order</source>
        <translation>порядок заданий</translation>
    </message>
    <message>
        <source>mistakes listed to the pupil</source>
        <translation>список ошибок для ученика</translation>
    </message>
</context>
<context>
    <name>quiz::pupil::PupilScreen</name>
    <message>
        <source>Before the quiz</source>
        <translation>Перед викториной</translation>
    </message>
    <message>
        <source>Your teacher keeps the class&apos;s results. Type your name and your class.</source>
        <translation>Учитель сохраняет результаты класса. Напиши своё имя и фамилию и свой класс.</translation>
    </message>
    <message>
        <source>&amp;Name and surname:</source>
        <translation>&amp;Имя и фамилия:</translation>
    </message>
    <message>
        <source>Name and surname</source>
        <translation>Имя и фамилия</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Класс:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>quiz::report::ReportWindow</name>
    <message>
        <source>How the class did — %1</source>
        <translation>Как справился класс — %1</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Викторина</translation>
    </message>
    <message>
        <source>&amp;Quiz:</source>
        <translation>&amp;Викторина:</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Прочитать заново</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Прочитать заново</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Ученики</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n runs (%2)</source>
        <translation>
            <numerusform>%1 — %n прохождение (%2)</numerusform>
            <numerusform>%1 — %n прохождения (%2)</numerusform>
            <numerusform>%1 — %n прохождений (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>untitled quiz</source>
        <translation>викторина без названия</translation>
    </message>
    <message numerus="yes">
        <source>Files s&amp;kipped: %n</source>
        <translation>
            <numerusform>&amp;Пропущено файлов: %n</numerusform>
            <numerusform>&amp;Пропущено файлов: %n</numerusform>
            <numerusform>&amp;Пропущено файлов: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No runs are kept in %1 yet.</source>
        <translation>В %1 пока нет сохранённых прохождений.</translation>
    </message>
    <message>
        <source>Runs kept in %1; the runs of each quiz are shown apart.</source>
        <translation>Прохождения из %1; прохождения каждой викторины показаны отдельно.</translation>
    </message>
    <message>
        <source>Mean time, seconds</source>
        <translation>Среднее время, секунды</translation>
    </message>
    <message>
        <source>Final %1</source>
        <translation>Итог %1</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>there are no runs to save</source>
        <translation>нет прохождений, которые можно сохранить</translation>
    </message>
    <message>
        <source>Save the report as CSV and HTML</source>
        <translation>Сохранить отчёт в CSV и HTML</translation>
    </message>
    <message>
        <source>Table and report (*.csv *.html)</source>
        <translation>Таблица и отчёт (*.csv *.html)</translation>
    </message>
    <message>
        <source>The report is not saved</source>
        <translation>Отчёт не сохранён</translation>
    </message>
    <message>
        <source>Saved %1.csv and %1.html</source>
        <translation>Сохранено: %1.csv и %1.html</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Порядок:</translation>
    </message>
    <message>
        <source>Replace the files?</source>
        <translation>Заменить файлы?</translation>
    </message>
    <message>
        <source>The folder %1 already holds %2. Replace with the new report?</source>
        <translation>В папке %1 уже есть %2. Заменить новым отчётом?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>%1: %2 mistakes, mean time %3</source>
        <translation>%1: ошибок %2, среднее время %3</translation>
    </message>
    <message>
        <source>%1: %2 mistakes</source>
        <translation>%1: ошибок %2</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Сохранить отчёт в PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1.pdf</source>
        <translation>Сохранено: %1.pdf</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>Сохранить P&amp;DF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Пе&amp;чать…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>The run shown in detail, %1, is no longer in the folder; its window is closed.</source>
        <translation>Прохождения %1 больше нет в папке; его окно закрыто.</translation>
    </message>
    <message>
        <source>Final: %1</source>
        <translation>Итог: %1</translation>
    </message>
    <message>
        <source>There are no runs to print.</source>
        <translation>Нет прохождений для печати.</translation>
    </message>
</context>
<context>
    <name>quiz::report::RunDetail</name>
    <message>
        <source>Run of %1</source>
        <translation>Прохождение: %1</translation>
    </message>
    <message>
        <source>%1, class %2</source>
        <translation>%1, класс %2</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Закончено: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>&amp;Tasks:</source>
        <translation>&amp;Задания:</translation>
    </message>
    <message>
        <source>Wrong final answers</source>
        <translation>Неверные ответы итогового теста</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>As typed</source>
        <translation>Как введено</translation>
    </message>
    <message>
        <source>No final test in this run.</source>
        <translation>Итогового теста в этом прохождении не было.</translation>
    </message>
    <message>
        <source>No wrong final answers.</source>
        <translation>Неверных ответов в итоговом тесте нет.</translation>
    </message>
    <message>
        <source>Wrong final &amp;answers, as typed:</source>
        <translation>Неверные &amp;ответы итогового теста, как введены:</translation>
    </message>
    <message>
        <source>Shuffled from seed %1 (--pack PACK --seed %1 shows this run&apos;s orders)</source>
        <translation>Перемешано по числу %1 (--pack ПАКЕТ --seed %1 показывает порядок этого прохождения)</translation>
    </message>
</context>
<context>
    <name>quiz::results::Report</name>
    <message>
        <source>a link; a run file is a file of its own</source>
        <translation>ссылка; файл прохождения — это отдельный файл</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>not a file: a folder, a pipe or a device</source>
        <translation>не файл: папка, канал или устройство</translation>
    </message>
    <message>
        <source>%1 bytes; a run file has at most %2 KiB</source>
        <translation>%1 байт; в файле прохождения не больше %2 КиБ</translation>
    </message>
    <message>
        <source>grew past %1 KiB while it was read</source>
        <translation>вырос больше %1 КиБ, пока читался</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read: %2</source>
        <translation>папка %1 не читается: %2</translation>
    </message>
    <message>
        <source>not a run file: its name does not end in .json</source>
        <translation>не файл прохождения: его имя не оканчивается на .json</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Закончено</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Task %1, seconds</source>
        <translation>Задание %1, секунды</translation>
    </message>
    <message>
        <source>Task %1, mistakes</source>
        <translation>Задание %1, ошибки</translation>
    </message>
    <message>
        <source>Final test %1, wrong entries</source>
        <translation>Итоговый тест %1, неверные ответы</translation>
    </message>
    <message>
        <source>Results: %1</source>
        <translation>Результаты: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Where the class struggled</source>
        <translation>Где классу было трудно</translation>
    </message>
    <message>
        <source>Mistakes and mean time of each task</source>
        <translation>Ошибки и среднее время по заданиям</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Среднее время</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Задание %1</translation>
    </message>
    <message>
        <source>Final test %1</source>
        <translation>Итоговый тест %1</translation>
    </message>
    <message>
        <source>Files skipped</source>
        <translation>Пропущенные файлы</translation>
    </message>
    <message numerus="yes">
        <source>not finished, %n task(s) done</source>
        <translation>
            <numerusform>не закончил, выполнено заданий: %n</numerusform>
            <numerusform>не закончил, выполнено заданий: %n</numerusform>
            <numerusform>не закончил, выполнено заданий: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n not finished</source>
        <translation>
            <numerusform>; не закончили: %n</numerusform>
            <numerusform>; не закончили: %n</numerusform>
            <numerusform>; не закончили: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished runs; mean time %1</source>
        <translation>
            <numerusform>%n законченное прохождение; среднее время %1</numerusform>
            <numerusform>%n законченных прохождения; среднее время %1</numerusform>
            <numerusform>%n законченных прохождений; среднее время %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Mean of the finished runs</source>
        <translation>Среднее законченных прохождений</translation>
    </message>
    <message>
        <source>Wrong pairs</source>
        <translation>Неверные пары</translation>
    </message>
    <message>
        <source>Wrong names</source>
        <translation>Неверные названия</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Неверные ответы</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Оценка</translation>
    </message>
    <message numerus="yes">
        <source>Marks of the %n finished run(s): %1</source>
        <translation>
            <numerusform>Оценки %n законченного прохождения: %1</numerusform>
            <numerusform>Оценки %n законченных прохождений: %1</numerusform>
            <numerusform>Оценки %n законченных прохождений: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The percentage is of the tasks and final test items done without a mistake, shown rounded down; each run is marked by the thresholds its quiz gave when it was run, a quiz that gives none by 5 from %1 %, 4 from %2 %, 3 from %3 %.</source>
        <translation>Процент — доля заданий и вопросов итогового теста, выполненных без ошибки, округлённая вниз; каждое прохождение оценено по порогам, которые викторина задавала, когда его проходили, а викторина без своих порогов — 5 от %1 %, 4 от %2 %, 3 от %3 %.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Final test: %1</source>
        <translation>Итоговый тест: %1</translation>
    </message>
</context>
<context>
    <name>quiz::results::Run</name>
    <message>
        <source>not JSON text, or cut short: %1</source>
        <translation>не текст JSON или обрезан: %1</translation>
    </message>
    <message>
        <source>not a run: no JSON object</source>
        <translation>не прохождение: нет объекта JSON</translation>
    </message>
    <message>
        <source>not a run of this program&apos;s format %1</source>
        <translation>не прохождение формата %1 этой программы</translation>
    </message>
    <message>
        <source>a run file with a value missing, of the wrong kind or out of range</source>
        <translation>в файле прохождения значение пропущено, не того вида или вне допустимых пределов</translation>
    </message>
    <message>
        <source>the results folder %1 cannot be opened: %2</source>
        <translation>папка результатов %1 не открывается: %2</translation>
    </message>
    <message>
        <source>the run cannot be written into %1: %2</source>
        <translation>прохождение не удаётся записать в %1: %2</translation>
    </message>
</context>
</TS>
