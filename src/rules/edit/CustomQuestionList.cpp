#include "rules/edit/CustomQuestionList.h"

#include <algorithm>
#include <vector>

#include "rules/edit/JsonFile.h"

namespace CustomQuestionList {

void Save(const std::string& file, const QuestionMark& mark) {
  std::vector<QuestionMark> list = JsonFile::ReadQuestionsList(file);
  const bool updated = std::any_of(list.begin(), list.end(), [&mark](QuestionMark& record) {
    return record.UpdateValuesIfSameName(mark);
  });
  if (!updated) list.push_back(mark);
  JsonFile::WriteQuestionsList(list, file);
}

bool Rename(const std::string& file, std::string_view from, const std::string& to) {
  std::vector<QuestionMark> list = JsonFile::ReadQuestionsList(file);
  const auto it =
      std::find_if(list.begin(), list.end(), [from](const QuestionMark& r) { return r.IsSameName(from); });
  if (it != list.end()) it->name = to;
  JsonFile::WriteQuestionsList(list, file);
  return it != list.end();
}

bool Remove(const std::string& file, std::string_view name) {
  std::vector<QuestionMark> list = JsonFile::ReadQuestionsList(file);
  const size_t before = list.size();
  std::erase_if(list, [name](const QuestionMark& r) { return r.IsSameName(name); });
  JsonFile::WriteQuestionsList(list, file);
  return list.size() < before;
}

}  // namespace CustomQuestionList
