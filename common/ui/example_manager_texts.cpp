#include "common/ui/example_manager.h"

namespace tessmoor {

ExampleManagerTexts::ExampleManagerTexts()
    : caption(QStringLiteral(" Примеры ")),
      title(QStringLiteral("Выберите пример из списка и нажмите Ok")),
      setsHeading(QStringLiteral("Набор примеров:")),
      commentHeading(QStringLiteral("Комментарий:")),
      firstSetLabel(QStringLiteral("Основной набор примеров:")),
      basicOption(QStringLiteral("Основной")),
      extendedOption(QStringLiteral("Расшир.")),
      customOption(QStringLiteral("Модиф.")),
      okButton(QStringLiteral("Ok")),
      cancelButton(QStringLiteral("Закрыть")),
      basicSetLabel(QStringLiteral("Основной набор примеров")),
      extendedSetLabel(QStringLiteral("Расширенный набор примеров")),
      customSetLabel(QStringLiteral("Модифицированный набор")),

      fileMenu(QStringLiteral("&Файл")),
      openItem(QStringLiteral("&Открыть примеры ...")),
      saveItem(QStringLiteral("&Сохранить примеры")),
      saveAsItem(QStringLiteral("Сохранить как ...")),
      editMenu(QStringLiteral("&Редактировать")),
      renameItem(QStringLiteral("&Название и комментарий")),
      upItem(QStringLiteral("Переместить пример &вверх")),
      downItem(QStringLiteral("&Переместить пример вниз")),
      removeItem(QStringLiteral("&Удалить пример")),
      createItem(QStringLiteral("&Создать новый пример")),
      optionsMenu(QStringLiteral("&Опции")),
      basicItem(QStringLiteral("&Основной набор примеров")),
      extendedItem(QStringLiteral("&Расширенный набор")),
      customItem(QStringLiteral("&Модифицированный набор")),
      helpMenu(QStringLiteral("&Помощь")),
      exitMenu(QStringLiteral("&Закрыть")),

      openDialogTitle(QStringLiteral("Открыть примеры")),
      saveDialogTitle(QStringLiteral("Сохранить примеры")),

      missingBasicQuestion(QStringLiteral("Файл {file} с примерами не найден.Попытаетесь найти его самостоятельно?")),
      missingBasicTitle(QStringLiteral("Примеры")),
      saveQuestion(QStringLiteral("Вы внесли изменения в пользовательский набор примеров <<{set}>>, который хранится "
                                  "в файле <{file}>. Хотите сохранить модифицированный набор, записав его поверх "
                                  "этого файла? ")),
      saveTitle(QStringLiteral("Примеры")),
      notModifiedInfo(QStringLiteral("Для сохранения примеров в файле, сначала Вы должны модифицировать "
                                     "пользовательский набор примеров, используя пункт меню 'Редактирование'. ")),
      notModifiedTitle(QStringLiteral("Примеры")),
      askSaveQuestion(QStringLiteral("Вы внесли изменения в модифицируемый набор примеров <<{set}>>, который "
                                     "хранится в файле <{file}>. Хотите записать измененный набор примеров на "
                                     "диск? ")),
      askSaveTitle(QStringLiteral("Примеры")),
      askOtherFileQuestion(QStringLiteral("Хотите сохранить модифицированный набор примеров в другом файле (не "
                                          "записывая его поверх файла <{file}>) ?")),
      askOtherFileTitle(QStringLiteral("Примеры")),
      setNamePrompt(QStringLiteral("Type in the box below a name for the new set of examples: ")),
      setNameTitle(QStringLiteral("Save Examples")),
      renamePrompt(QStringLiteral("Отредактируйте название выбранного примера, а затем текст Вашего комментария "
                                  "к нему: ")),
      renameTitle(QStringLiteral("Examples")),
      removeQuestion(QStringLiteral("Вы действительно хотите удалить пример \n\n<{name}>?")),
      removeTitle(QStringLiteral("Удаление примера - подтверждение")),
      createPrompt(QStringLiteral("Вы можете добавить к списку новый пример, сохранив в нем текущие значения "
                                  "параметров системы и условия моделирования.  Впишите название нового примера в "
                                  "соответствующее поле, а затем впечатайте текст Вашего комментария к нему: ")),
      createTitle(QStringLiteral("Примеры")),
      createProposedName(QStringLiteral("Новый пример")),
      commentPlaceholder(QStringLiteral("Впишите здесь свой комментарий к этому примеру:")),
      helpText(QStringLiteral(
          "Чтобы запустить любой из примеров, выберите его из списка и нажмите 'Ok'. Двойной щелчок служит для "
          "ускоренного запуска примера. "
          "\n\n"
          "Можно воспользоваться одним из трех наборов примеров: "
          "\n\n"
          "1. Основной набор дает примеры наиболее важных или типичных ситуаций. "
          "\n\n"
          "2. Расширенный набор содержит также дополнительные примеры необычных или более сложных ситуаций. "
          "\n\n"
          "3. Пользовательский набор предназначен для расширения и модификации путем добавления новых примеров и "
          "удаления старых. Чтобы создать пример, сначала введите значения параметров и начальных условий для "
          "ситуации, которую Вы хотите включить в пользовательский набор. Затем дайте Вашему примеру короткое "
          "название и описание (комментарий), впечатывая их в соответствующие поля. Когда все будет готово, нажмите "
          "кнопку 'Ok'. Примеры можно перемещать вверх и вниз по списку, а также редактировать ранее введенные "
          "названия и комментарии. "
          "\n\n"
          "Вы можете создавать наборы примеров в любом количестве и сохранять их на диске, используя пункт меню "
          "'Сохранить как ... ' ")),
      helpTitle(QStringLiteral("Примеры")),
      shippedSetRefused(QStringLiteral("Файл <{file}> содержит набор примеров, поставляемый с программой, и не может "
                                       "быть изменен. Сохраните Ваш набор примеров в другом файле. ")),
      shippedSetRefusedTitle(QStringLiteral("Примеры")),
      noSuchExample(QStringLiteral("Пример с номером {number} в наборе не найден. Число примеров в наборе: {count}. ")),
      noSuchExampleTitle(QStringLiteral("Примеры")) {}

}  // namespace tessmoor
