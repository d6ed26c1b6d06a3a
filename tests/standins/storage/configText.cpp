#include "model.h"

#include <sstream>

namespace standin {

bool parseConfigText(const char* text, Configuration& into, Model& model)
{
    std::istringstream lines(text);
    std::string line;
    SavedTask* task = nullptr;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') continue;
        std::string name;
        std::string device;
        std::string extra;
        if (keyword == "task" && (words >> name) && !(words >> extra)) {
            task = &into.tasks.emplace_back(SavedTask{name, {}, model.newObjectId(name)});
        } else if (keyword == "channel" && (words >> name >> device) && !(words >> extra)) {
            const std::string owner = task != nullptr ? task->name : "";
            into.channels.push_back({owner, name, device, model.newObjectId(name)});
            if (task != nullptr) task->channels.push_back(name);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace standin
