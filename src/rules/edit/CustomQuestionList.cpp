#include "rules/edit/CustomQuestionList.h"

#include <algorithm>
#include <vector>

#include "rules/documents/JsonFile.h"
#include "rules/edit/QuestionMark.h"

namespace CustomQuestionList {

void Save(const std::string& file, const QuestionMark& mark) {
  std::vector<QuestionMark> list = JsonFile::ReadList<QuestionMark>(file);
  const bool updated = std::any_of(list.begin(), list.end(), [&mark](QuestionMark& record) {
    return record.UpdateValuesIfSameName(mark);
  });
  if (!updated) list.push_back(mark);
  JsonFile::WriteList<QuestionMark>(list, file);
}

bool Rename(const std::string& file, std::string_view from, const std::string& to) {
  std::vector<QuestionMark> list = JsonFile::ReadList<QuestionMark>(file);
  const auto it =
      std::find_if(list.begin(), list.end(), [from](const QuestionMark& r) { return r.IsSameName(from); });
  if (it != list.end()) it->name = to;
  JsonFile::WriteList<QuestionMark>(list, file);
  return it != list.end();
}

bool Remove(const std::string& file, std::string_view name) {
  std::vector<QuestionMark> list = JsonFile::ReadList<QuestionMark>(file);
  const size_t before = list.size();
  std::erase_if(list, [name](const QuestionMark& r) { return r.IsSameName(name); });
  JsonFile::WriteList<QuestionMark>(list, file);
  return list.size() < before;
}

}  // namespace CustomQuestionList
