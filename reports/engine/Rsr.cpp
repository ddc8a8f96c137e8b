#include "reports/engine/Rsr.h"

namespace Rsr {
const ResourceString _strRegisterCardsEM2{"Rsr", "Помилково визначено діапазон карток, що треба надрукувати."};
const ResourceString _strRegisterCardsEM3{"Rsr", "Карток, що треба надрукувати, не знайдено. Спробуйте змінити діапазон."};
}
