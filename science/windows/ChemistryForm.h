/*
 * Declares the electron configuration form with its number box, element and weight labels, a name
 * and count label per subshell, and a single and a paired arrow picture per orbital, all sized by
 * the counts from ElectronConfig.
 */
#pragma once
#include <array>

#include "common/Form.h"
#include "science/ElectronConfig.h"

class QLabel;
class QLineEdit;

namespace tz {

class ArrowPicture;

// `frmChemistry`: orbital boxes of the first twenty elements.
class ChemistryForm : public Form {
    Q_OBJECT
public:
    ChemistryForm();
    void load() override;

private:
    void showConfiguration();
    void display(int z);
    void refresh();
    void hideArrows();

    QLineEdit* number_ = nullptr;
    QLabel* element_ = nullptr;
    QLabel* weight_ = nullptr;
    std::array<QLabel*, science::kSubshells> names_{};
    std::array<QLabel*, science::kSubshells> counts_{};
    std::array<ArrowPicture*, science::kOrbitals> single_{};
    std::array<ArrowPicture*, science::kOrbitals> pair_{};
};

}   // namespace tz
