#include "aids/tutorials/TutorialsLayout.h"

#include "aids/tutorials/TutorialController.h"

namespace game {

void InstallTutorials() {
    Object::Create("FirstLevelTutorial")->Add<TutorialController>()->SetActive(false);
}

}  // namespace game
