#pragma once
// Installs the editors of the records kept by categories with their launchers:
// ShowCorrespondentEditor, ShowDocTypeEditor, ShowQuestionEditor, ShowExecutiveEditor and
// ShowNomAffairEditor.
void RegisterHandbookEditors();
