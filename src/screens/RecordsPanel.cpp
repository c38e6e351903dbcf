/*
 * Fills the panel's rows from the stored records of the difficulty on show. Each refresh reads the
 * table anew from the store and writes all five labels of every row that exists, so no text of the
 * difficulty shown before stays behind. A label is found by its name under the row, and one that
 * is missing is passed over.
 */
#include "screens/RecordsPanel.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "session/Areas.h"
#include "session/Records.h"
#include "session/ScoreText.h"

namespace game {

namespace {

void setText(engine::GameObject& row, const char* name, std::string text) {
    engine::GameObject* child = row.find(name);
    if (auto* label = child != nullptr ? child->getComponent<engine::Text>() : nullptr) {
        label->text = std::move(text);
    }
}

} // namespace

void RecordsPanel::refresh() {
    const RecordTable table =
        RecordTable::Read(engine().store(), Shown(), AreaCount(engine().content()));
    const std::vector<Record>& records = table.Entries();
    // The rows set the limit: records past the last row are not shown.
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        engine::GameObject* row = _rows[i].get();
        if (row == nullptr) {
            continue;
        }
        setText(*row, "Rank", std::to_string(i + 1));
        if (i >= records.size()) {
            setText(*row, "Score", _emptyScore);
            setText(*row, "Area", "");
            setText(*row, "Date", "");
            setText(*row, "Marks", "");
            continue;
        }
        const Record& record = records[i];
        setText(*row, "Score", formatScore(record.score));
        setText(*row, "Area",
                record.cleared ? _clearedText : _areaPrefix + std::to_string(record.area));
        setText(*row, "Date", engine::dateText(record.date));
        std::string marks = record.continued ? _continuedMark : "";
        if (record.assisted) {
            // The space goes in only after a mark already there: a game both continued and
            // assisted reads "C A" with the default marks, an assisted one just "A".
            marks += (marks.empty() ? "" : " ") + _assistedMark;
        }
        setText(*row, "Marks", marks);
    }
}

} // namespace game
