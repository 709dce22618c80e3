#pragma once

#include <QAbstractItemModelTester>
#include <QAbstractItemView>

namespace kk::test {

// Checks every item model shown under `root` (grids, lists, combo boxes) with
// QAbstractItemModelTester for as long as the model lives; a broken model fails the test.
inline void testModelsUnder(QObject* root)
{
    for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        if (!model || model->property("kkModelTested").toBool())
            continue;
        model->setProperty("kkModelTested", true);
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
    }
}

} // namespace kk::test
